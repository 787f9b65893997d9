/*
 * Plays sounds on numbered channels and mixes them into stereo blocks. `play` builds a voice and
 * puts it into a channel; `render` and `advance` move the voices on, and retire those that end,
 * whose callbacks go to the inbox. The mutex guards the channels, and `moveVoices` and
 * `retireIfEnded` expect their caller to hold it.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/voice.h"
#include "engine/base/inbox.h"
#include "engine/base/log.h"

#include <algorithm>
#include <utility>

namespace engine {

Mixer::Mixer(const Files& files, const Log& log, Inbox& inbox) : files_(files), log_(log), inbox_(inbox) {}

Mixer::~Mixer() {
    // This drops the callbacks too, so one that still waits in the inbox finds nothing to run.
    stopAll();
}

std::optional<Sound> Mixer::loadSound(const File& file) const {
    return load(file, 30s); // That is 10 MB; anything longer is streamed after all.
}

std::optional<Sound> Mixer::loadStream(const File& file) const {
    // An empty sound is refused, so none is short enough for this limit and its samples are not
    // kept.
    return load(file, 0s);
}

std::unique_ptr<Stream> Mixer::open(const File& file) const {
    auto stream = Stream::open(files_.path(file));
    if (!stream)
        log_("Cannot read the sound {}: it is {}", file.name, files_.exists(file) ? "damaged" : "missing");
    return stream;
}

std::optional<Sound> Mixer::load(const File& file, Frames longestKeptWhole) const {
    const auto stream = open(file);
    if (!stream)
        return std::nullopt;
    Sound::Data data{.file = file, .length = stream->measure()};
    if (data.length <= Frames::zero()) {
        log_("Cannot read the sound {}: it is empty", file.name);
        return std::nullopt;
    }
    // A sound of just the limit is still kept whole: 30 s are 1,323,000 frames. A longer one
    // leaves `stereo` empty.
    if (data.length <= longestKeptWhole) {
        data.stereo.resize(stereoSamples(data.length));
        stream->read(Frames::zero(), data.stereo);
    }
    return Sound(std::move(data));
}

std::optional<int> Mixer::play(const Sound& sound, PlayOptions options) {
    const auto channel = options.channel ? options.channel : findFreeChannel();
    if (!channel || !exists(*channel)) {
        log_("Cannot play the sound {}: there is no {} channel", sound.file().name, channel ? "such" : "free");
        return std::nullopt;
    }
    // A free channel may still have the volume set for an earlier sound. One that the caller chose
    // keeps its own.
    if (!options.channel)
        setVolume(*channel, 1);
    // The file is opened before `replace` takes the lock, so that `render` need not wait for it.
    auto voice = std::make_unique<Voice>(sound, sound.streamed() ? open(sound.file()) : nullptr, options);
    replace(*channel, std::move(voice), std::move(options.onComplete));
    return channel;
}

void Mixer::stop(int channel) {
    if (exists(channel))
        replace(channel, nullptr, nullptr);
}

// The old voice and callback are destroyed after the lock is gone: what a callback owns may call the mixer as it dies.
void Mixer::replace(int channel, std::unique_ptr<Voice> voice, std::function<void()> onComplete) {
    // A posted call holds only a weak pointer to this function. Swapping the function out lets
    // that pointer expire, so a sound that was stopped or replaced does not report its end.
    auto callback = onComplete ? std::make_shared<std::function<void()>>(std::move(onComplete)) : nullptr;
    const std::scoped_lock lock(mutex_);
    at(channel).voice.swap(voice);
    at(channel).onComplete.swap(callback);
}

void Mixer::stopAll() {
    for (int channel = 1; channel <= channelCount; ++channel)
        stop(channel);
}

void Mixer::pauseAll() {
    for (int channel = 1; channel <= channelCount; ++channel)
        pause(channel);
}

void Mixer::resumeAll() {
    for (int channel = 1; channel <= channelCount; ++channel)
        resume(channel);
}

void Mixer::setPaused(int channel, bool paused) {
    const std::scoped_lock lock(mutex_);
    if (exists(channel) && at(channel).voice)
        at(channel).voice->paused = paused;
}

void Mixer::seek(int channel, Milliseconds to) {
    const std::scoped_lock lock(mutex_);
    if (!exists(channel) || !at(channel).voice)
        return;
    // 1 ms is 44.1 frames and becomes 45, so the place is never before the time asked for.
    at(channel).voice->seek(std::chrono::ceil<Frames>(to));
    // `moveVoices` passes over paused voices, so a paused one that this seek has ended must be
    // retired here.
    retireIfEnded(at(channel));
}

void Mixer::setVolume(int channel, float volume) {
    const std::scoped_lock lock(mutex_);
    // A volume that is not a number fails the comparison too, and becomes 0.
    if (exists(channel))
        at(channel).volume = volume > 0 ? std::min(volume, 1.f) : 0;
}

float Mixer::volume(int channel) const {
    const std::scoped_lock lock(mutex_);
    return exists(channel) ? at(channel).volume : 0;
}

std::optional<Mixer::Playing> Mixer::playing(int channel) const {
    const std::scoped_lock lock(mutex_);
    if (!exists(channel) || !at(channel).voice)
        return std::nullopt;
    const Voice& voice = *at(channel).voice;
    return Playing{voice.sound(), std::chrono::round<Milliseconds>(voice.position()), voice.paused};
}

std::optional<int> Mixer::findFreeChannel() const {
    const std::scoped_lock lock(mutex_);
    // A channel whose callback has yet to run is not free: a new sound there would replace the
    // callback, and it would be lost.
    for (int channel = channelCount; channel >= 1; --channel)
        if (const auto& [voice, volume, onComplete] = at(channel); !voice && !(onComplete && *onComplete))
            return channel;
    return std::nullopt;
}

/// Tells whether there was any voice to move.
bool Mixer::moveVoices(const auto& move) {
    bool any = false;
    for (auto& channel : channels_) {
        if (!channel.voice || channel.voice->paused)
            continue;
        move(*channel.voice, channel.volume);
        retireIfEnded(channel);
        // A voice that has just ended counts as well, since its last samples are in the block.
        any = true;
    }
    return any;
}

void Mixer::retireIfEnded(Channel& channel) {
    if (!channel.voice->ended())
        return;
    channel.voice.reset();
    if (!channel.onComplete)
        return;
    // The lock is held here, and a callback may call the mixer, so it is left to the inbox to run
    // it.
    inbox_.post([pending = std::weak_ptr(channel.onComplete)] {
        // The function is taken out before it is called. Its channel thus counts as free while it
        // runs, and it can start the next sound there without destroying itself.
        if (const auto callback = pending.lock())
            std::exchange(*callback, nullptr)();
    });
}

void Mixer::render(std::span<float> stereo) {
    std::ranges::fill(stereo, 0.f);
    // An odd last sample belongs to no frame and stays silent: of 7 samples, 6 are mixed.
    const auto wholeFrames = stereo.first(stereoSamples(stereoFrames(stereo.size())));
    const std::scoped_lock lock(mutex_);
    // When nothing sounds, the limiter starts afresh, so that the next sound is not turned down on
    // account of the last.
    if (moveVoices([&](Voice& voice, float volume) { voice.mixInto(wholeFrames, volume); }))
        limiter_.apply(wholeFrames);
    else
        limiter_ = {};
}

void Mixer::advance(Milliseconds by, const Sink& sink) {
    // Of the 44.1 frames in 1 ms, 44 are due at once and the rest is carried over, so ten such
    // steps make 441.
    auto frames = clock_.advance(by);
    // Without a sink nothing is mixed, but the voices still move on and end, and their callbacks
    // are posted.
    if (!sink) {
        const std::scoped_lock lock(mutex_);
        moveVoices([&](Voice& voice, float) { voice.skip(frames); });
        return;
    }
    std::array<float, 2048> room;
    while (frames > Frames::zero()) {
        // The room holds 1024 frames, so 2500 go out as 1024, 1024 and 452.
        const auto block = std::span(room).first(std::min(stereoSamples(frames), room.size()));
        render(block);
        sink(block);
        frames -= stereoFrames(block.size());
    }
}

} // namespace engine
