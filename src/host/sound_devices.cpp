/*
 * Joins SDL's default loudspeaker and microphone to the engine. start() opens the loudspeaker on
 * another thread and leaves the result in opening_, which awaitSpeaker() collects, either when
 * serve() finds it ready or when openMicrophone() needs it at once. SDL pulls sound out through
 * render(), while sound in waits in SDL's queue until serve() drains it.
 */
#include "host/sound_devices.h"

#include "engine/engine.h"

#include <SDL.h>

namespace host {

using namespace std::chrono_literals;

namespace {

constexpr Uint16 framesPerBuffer = 1024;

// SDL calls this on its audio thread. The count is in bytes: 1024 stereo frames of floats make
// 8192 bytes, hence 2048 floats.
void render(void* mixer, Uint8* bytes, int count) {
    static_cast<engine::Mixer*>(mixer)->render({reinterpret_cast<float*>(bytes), count / sizeof(float)});
}

} // namespace

SoundDevices::SoundDevices(engine::Engine& engine) : engine_(engine) {
    engine_.recorder.microphone = {.open = [this] { return openMicrophone(); }, .close = [this] { closeMicrophone(); }};
}

// The hooks capture this object, so they are cleared first. An opening that nobody has collected
// is waited for, or its device would stay open.
SoundDevices::~SoundDevices() {
    engine_.recorder.microphone = {};
    closeMicrophone();
    SDL_CloseAudioDevice(opening_.valid() ? opening_.get().device : speaker_);
    engine_.hasSoundDevice = false;
}

void SoundDevices::start() {
    if (!std::exchange(started_, true))
        opening_ = std::async(std::launch::async, &SoundDevices::openSpeaker, this);
}

void SoundDevices::serve() {
    if (opening_.valid() && opening_.wait_for(0s) == std::future_status::ready)
        awaitSpeaker();

    std::array<std::int16_t, framesPerBuffer> heard;
    while (const auto bytes = microphone_ ? SDL_DequeueAudio(microphone_, heard.data(), sizeof heard) : 0)
        engine_.recorder.feed(std::span(heard).first(bytes / sizeof heard[0]));
}

SoundDevices::Opened SoundDevices::openSpeaker() const {
    const SDL_AudioSpec wanted{.freq = engine::sampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = framesPerBuffer,
                               .callback = render,
                               .userdata = &engine_.mixer};
    Opened opened;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        opened.device = SDL_OpenAudioDevice(nullptr, false, &wanted, nullptr, 0);
    // The text must be copied on this thread and before the cleanup below frees it.
    if (!opened.device)
        opened.failure = SDL_GetError();
    SDL_TLSCleanup(); // SDL keeps its errors per thread, and frees them on its own threads only.
    return opened;
}

// Collecting the result leaves the future invalid, so a later call returns early and the device is
// not set up twice.
void SoundDevices::awaitSpeaker() {
    start();
    if (!opening_.valid())
        return;
    const auto [device, failure] = opening_.get();
    speaker_ = device;
    engine_.hasSoundDevice = device != 0;
    if (device)
        SDL_PauseAudioDevice(device, false);
    else
        engine_.log("There is no sound device ({}): running silently", failure);
}

bool SoundDevices::openMicrophone() {
    // Opening the speaker is what initialises SDL's audio, so that must be finished before a
    // second device is opened.
    awaitSpeaker();
    const SDL_AudioSpec wanted{
        .freq = engine::sampleRate, .format = AUDIO_S16SYS, .channels = 1, .samples = framesPerBuffer};
    microphone_ = SDL_OpenAudioDevice(nullptr, true, &wanted, nullptr, 0);
    if (microphone_)
        SDL_PauseAudioDevice(microphone_, false);
    return microphone_ != 0;
}

void SoundDevices::closeMicrophone() {
    SDL_CloseAudioDevice(std::exchange(microphone_, 0));
}

} // namespace host
