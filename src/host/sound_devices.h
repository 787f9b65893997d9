// The loudspeaker and the microphone. Private to this folder.
#pragma once

#include <SDL_audio.h>

#include <future>
#include <string>

namespace engine {
class Engine;
}

namespace host {

/// Until the loudspeaker is open, and for good if there is none, the engine times its channels itself.
class SoundDevices {
public:
    explicit SoundDevices(engine::Engine& engine);
    SoundDevices(const SoundDevices&) = delete;
    ~SoundDevices();

    /// Opens the loudspeaker on another thread, since a sound server may take its time.
    void start();
    /// Once a frame: hands the mixer to a loudspeaker that has become ready, and the recorder what was heard.
    void serve();

private:
    struct Opened {
        SDL_AudioDeviceID device = 0;
        std::string failure;
    };

    Opened openSpeaker() const;
    void awaitSpeaker();
    bool openMicrophone();
    void closeMicrophone();

    engine::Engine& engine_;
    bool started_ = false;
    std::future<Opened> opening_;
    SDL_AudioDeviceID speaker_ = 0;
    SDL_AudioDeviceID microphone_ = 0;
};

} // namespace host
