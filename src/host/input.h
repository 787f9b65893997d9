// Turns SDL's events into the engine's fingers and keys. Private to this folder.
#pragma once

#include "engine/display/touch_event.h"
#include "engine/paint/bitmap.h"

#include <SDL_events.h>

#include <map>

namespace engine {
class Engine;
}

namespace host {

class Input {
public:
    // Keeps a reference, so the engine has to outlive this.
    explicit Input(engine::Engine& engine) : engine_(engine) {}

    void handle(const SDL_Event& event, engine::PixelSize window);

private:
    using Source = std::pair<SDL_TouchID, SDL_FingerID>;

    // The position is the last one reported, in content units; a cancel, which has no place of its
    // own, sends it again.
    struct Finger {
        engine::FingerId id;
        engine::Point position;
    };

    void handleWindow(const SDL_WindowEvent& event, engine::PixelSize window);
    void handleKey(const SDL_KeyboardEvent& event);
    void mouse(engine::TouchPhase phase, Uint32 device, int x, int y);
    void finger(engine::TouchPhase phase, const SDL_TouchFingerEvent& event, engine::PixelSize window);
    void touch(engine::TouchPhase phase, Source source, engine::Point inWindow);
    void cancelFingers();

    engine::Engine& engine_;
    // The presses that are down now. The left mouse button is kept under SDL_MOUSE_TOUCHID and
    // finger 0.
    std::map<Source, Finger> fingers_;
    // Only counts up, so a finger that lifts and returns gets a new id.
    engine::FingerId fingersSeen_ = 0;
};

} // namespace host
