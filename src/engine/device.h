// What the app may know of the device it runs on, and what it asks of it.
#pragma once

#include "engine/base/geometry.h"

#include <chrono>
#include <functional>
#include <string>

namespace engine {

/// `linux` is a macro in some compiler modes, hence `desktop`.
enum class Platform { desktop, android, ios, simulator };

struct Device {
    // Told by the host.
    Platform platform = Platform::desktop;
    std::string language = "en"; ///< Such as "ko" or "zh".
    Point gravity;               ///< The tilt: the pull along the screen's x and y, in g.
    std::function<std::chrono::system_clock::time_point()> wallClock;

    // Asked by the app; the host looks after every frame.
    bool hidesStatusBar = false;
    bool keepsScreenAwake = false;
    bool exitRequested = false;

    bool isSimulator() const { return platform == Platform::simulator; }

    std::string_view platformName() const {
        switch (platform) {
        case Platform::android: return "Android";
        case Platform::ios: return "iPhone OS";
        case Platform::desktop:
        case Platform::simulator: break;
        }
        return "Linux";
    }
};

} // namespace engine
