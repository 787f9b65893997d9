/*
 * Ties the clock, input and messages to the parts that react to them. advance() delivers waiting
 * messages and then moves the scheduler, which calls followClock() on the way. touch() and key()
 * are events of their own and end by clearing the graveyard, which frees what was removed
 * meanwhile.
 */
#include "engine/engine.h"

#include "engine/display/alert.h"

#include <utility>

namespace engine {

Engine::Engine(Setup setup)
    : log(std::move(setup.log)), files(std::move(setup.folders)), device(std::move(setup.device)), random(setup.seed),
      http(files, inbox, setup.timeouts),
      display({setup.content, setup.window, files, log, graveyard, scheduler, random}) {
    if (!device.wallClock)
        device.wallClock = [this] { return std::chrono::system_clock::time_point{scheduler.now()}; };
}

Engine::~Engine() {
    // Removing scenes only buries them, so the graveyard is emptied next, while the members they
    // may use still exist.
    scenes.removeAll();
    graveyard.clear();
}

void Engine::advance(Milliseconds by) {
    inbox.deliver();
    scheduler.advance(by, [this] { followClock(); });
}

// Runs before the timers of each moment, so that they find tweens and sounds where the clock says they are.
void Engine::followClock() {
    // The time since the last call: 16 ms if that was at 100 and it is now 116.
    const auto step = scheduler.now() - std::exchange(followedTo_, scheduler.now());
    display.tweens().step();
    recorder.advance(step);
    if (!hasSoundDevice)
        mixer.advance(step, soundSink);
    inbox.deliver();
}

void Engine::touch(TouchPhase phase, Point position, FingerId finger) {
    display.touches().feed(phase, finger, position);
    graveyard.clear();
}

bool Engine::key(const KeyEvent& event) {
    // Noted before the alert closes, so that the release that closes it still counts as handled
    // and does not reach onKey.
    const bool alerting = display.overlay()->memberCount() > 0;
    if (alerting && event.phase == KeyPhase::up)
        Alert::closeTopmost(display);
    const bool handled = alerting || (onKey && onKey(event));
    graveyard.clear();
    return handled;
}

} // namespace engine
