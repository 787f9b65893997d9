/*
 * Sorts SDL's events into exit requests, window changes, the back key and touches. Mouse and
 * finger events both end in `touch`, which gives each press an id, turns its place into content
 * units and passes it to the engine. A table of the presses that are down decides which later
 * events count.
 */
#include "host/input.h"

#include "engine/engine.h"

namespace host {

using engine::PixelSize;
using engine::TouchPhase;

void Input::handle(const SDL_Event& event, PixelSize window) {
    using enum TouchPhase;
    switch (event.type) {
    case SDL_QUIT: // SDL sends this for SIGTERM and SIGINT, too.
    case SDL_APP_TERMINATING: engine_.device.exitRequested = true; break;
    case SDL_WINDOWEVENT: handleWindow(event.window, window); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: handleKey(event.key); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (const auto& click = event.button; click.button == SDL_BUTTON_LEFT)
            mouse(event.type == SDL_MOUSEBUTTONDOWN ? began : ended, click.which, click.x, click.y);
        break;
    case SDL_MOUSEMOTION: mouse(moved, event.motion.which, event.motion.x, event.motion.y); break;
    case SDL_FINGERDOWN: finger(began, event.tfinger, window); break;
    case SDL_FINGERMOTION: finger(moved, event.tfinger, window); break;
    case SDL_FINGERUP: finger(ended, event.tfinger, window); break;
    }
}

void Input::handleWindow(const SDL_WindowEvent& event, PixelSize window) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED:
        engine_.display.resize(window);
        engine_.display.repaintAll();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST: cancelFingers(); break;
    }
}

void Input::handleKey(const SDL_KeyboardEvent& event) {
    // A held key repeats its down event; only the first is passed on.
    if (!event.repeat && (event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK))
        engine_.key({engine::Key::back, event.type == SDL_KEYDOWN ? engine::KeyPhase::down : engine::KeyPhase::up});
}

// SDL reports a finger as a mouse as well, and on some systems the mouse as a finger; each is taken once.
void Input::mouse(TouchPhase phase, Uint32 device, int x, int y) {
    if (device != SDL_TOUCH_MOUSEID)
        touch(phase, {SDL_MOUSE_TOUCHID, 0}, {static_cast<float>(x), static_cast<float>(y)});
}

// SDL gives the place as a fraction of the window, so 0.5 across a width of 1280 becomes 640.
void Input::finger(TouchPhase phase, const SDL_TouchFingerEvent& event, PixelSize window) {
    if (event.touchId != SDL_MOUSE_TOUCHID)
        touch(phase, {event.touchId, event.fingerId},
              {event.x * static_cast<float>(window.width), event.y * static_cast<float>(window.height)});
}

void Input::touch(TouchPhase phase, Source source, engine::Point inWindow) {
    // A second start from a source that is already down is ignored. It still uses up a number,
    // which leaves a gap but no duplicate.
    if (phase == TouchPhase::began && !fingers_.try_emplace(source, Finger{++fingersSeen_}).second)
        return;
    const auto down = fingers_.find(source);
    // Drops moves of a mouse with no button held, and whatever follows a cancelled press until a
    // new one begins.
    if (down == fingers_.end())
        return;
    auto& [id, position] = down->second;
    position = engine_.display.toContent(inWindow);
    engine_.touch(phase, position, id);
    if (phase == TouchPhase::ended)
        fingers_.erase(down);
}

void Input::cancelFingers() {
    // The table is emptied before the engine hears of it, so a release that arrives later finds no
    // entry and is not reported as an end.
    for (const auto& [source, down] : std::exchange(fingers_, {}))
        engine_.touch(TouchPhase::cancelled, down.position, down.id);
}

} // namespace host
