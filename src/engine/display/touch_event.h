// What a finger tells a display object.
#pragma once

#include "engine/base/duration.h"
#include "engine/base/geometry.h"
#include "engine/display/ref.h"

#include <functional>

namespace engine {

enum class TouchPhase { began, moved, ended, cancelled };

using FingerId = int;

/// Positions are on the screen, in content units.
struct TouchEvent {
    TouchPhase phase = TouchPhase::began;
    FingerId id = 0;
    Point position;
    Point start;
    Milliseconds time{};
    Ref<> target; ///< The object whose listener is being called.

    bool isRelease() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
    Point travel() const { return position - start; }
};

/// Returns true to keep the event from the objects beneath.
using TouchListener = std::function<bool(const TouchEvent&)>;

enum class ListenerId : int {};

} // namespace engine
