// The whole engine in one object. It has no window and reads no clock: its driver, the host or a test, moves its time,
// feeds it fingers, keys and microphone samples, and asks it for pixels and sound.
#pragma once

#include "engine/audio/mixer.h"
#include "engine/audio/recorder.h"
#include "engine/base/inbox.h"
#include "engine/base/random.h"
#include "engine/device.h"
#include "engine/display/display.h"
#include "engine/display/scenes.h"
#include "engine/io/http.h"

namespace engine {

enum class Key { back };
enum class KeyPhase { down, up };

struct KeyEvent {
    Key key;
    KeyPhase phase;
};

class Engine {
public:
    struct Setup {
        Files::Roots folders;
        Size content{1280, 800};
        PixelSize window{1280, 800};
        Device device; ///< Without a wall clock, it gets one that follows the engine's own.
        std::uint64_t seed = 0;
        Log log;
        Http::Timeouts timeouts;
    };

    /// More real time than this between two frames is a stall.
    static constexpr Milliseconds longestFrame = 250ms;

    explicit Engine(Setup setup);
    Engine(const Engine&) = delete;
    ~Engine();

    const Log log;
    const Files files;
    Device device;
    Random random;
    Graveyard graveyard;
    Inbox inbox{graveyard};
    Scheduler scheduler{graveyard};
    Mixer mixer{files, log, inbox};
    Recorder recorder{files, log};
    Http http;
    Display display;
    Scenes scenes{display};

    /// Filled by the app. Tells whether it handled the key.
    std::function<bool(const KeyEvent&)> onKey;

    /// Set by a driver whose sound device calls `mixer.render`. Otherwise the channels follow the engine's clock, and
    /// `soundSink`, if there is one, hears them.
    bool hasSoundDevice = false;
    Mixer::Sink soundSink;

    /// Lives through all of that time: every timer ticks as often as it is due.
    void advance(Milliseconds by);
    /// For real time: after a stall or a suspend the backlog is dropped.
    void catchUp(Milliseconds elapsed) { advance(elapsed > longestFrame ? 16ms : elapsed); }

    /// The position is in content units.
    void touch(TouchPhase phase, Point position, FingerId finger = 0);
    bool key(const KeyEvent& event);

private:
    void followClock();

    Milliseconds followedTo_{0};
};

} // namespace engine
