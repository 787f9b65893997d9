// Loads sounds and plays them on numbered channels.
#pragma once

#include "engine/audio/limiter.h"
#include "engine/audio/sound.h"

#include <array>
#include <functional>
#include <mutex>
#include <optional>
#include <span>

namespace engine {

class Inbox;
class Log;
class Stream;
class Voice;

struct PlayOptions {
    static constexpr int forever = -1;

    /// Whatever plays there is stopped. Without one, a free channel is taken and set to full volume.
    std::optional<int> channel;
    /// How often the sound is repeated after its first time, or `forever`.
    int loops = 0;
    Milliseconds fadeIn{0};
    /// Ends the sound early, after this much playing. Neither a seek nor a pause uses any of it up.
    std::optional<Milliseconds> duration;
    /// Runs from the Inbox once the sound or its duration has run out. Stopping the channel or playing on it again
    /// drops the callback, even if the sound has just ended, so a callback may safely stop its own channel.
    std::function<void()> onComplete;
};

/// Channels are numbered from 1 to `channelCount`; any other number is a channel on which nothing ever plays.
/// Only `render` may be called from another thread than the app's.
class Mixer {
public:
    static constexpr int channelCount = 32;

    using Sink = std::function<void(std::span<const float> stereo)>;

    struct Playing {
        Sound sound;
        Milliseconds position;
        bool paused;
    };

    Mixer(const Files& files, const Log& log, Inbox& inbox);
    ~Mixer();

    /// Decodes the whole file now; for short sounds. A bad file gives a log line and nothing.
    std::optional<Sound> loadSound(const File& file) const;
    /// Only measures the file, which is read while it plays. A bad file gives a log line and nothing.
    std::optional<Sound> loadStream(const File& file) const;

    /// Returns the channel used; a log line and nothing if there is no such channel, or none is free.
    std::optional<int> play(const Sound& sound, PlayOptions options = {});
    void stop(int channel);
    void stopAll();
    /// A pause holds the sound, not the channel: the next sound played there is heard.
    void pause(int channel) { setPaused(channel, true); }
    void pauseAll();
    void resume(int channel) { setPaused(channel, false); }
    void resumeAll();
    void seek(int channel, Milliseconds to);

    /// From 0 to 1. It stays with the channel from sound to sound.
    void setVolume(int channel, float volume);
    float volume(int channel) const;

    /// A paused sound still counts.
    bool isPlaying(int channel) const { return playing(channel).has_value(); }
    std::optional<Playing> playing(int channel) const;
    /// The highest one, far from those that apps name. A channel is not free before its callback has run.
    std::optional<int> findFreeChannel() const;

    /// Plays the next frames into `stereo`: interleaved, at `sampleRate`, from -1 to 1.
    void render(std::span<float> stereo);
    /// Takes the place of `render` where there is no sound device. Nothing is decoded unless there is a sink.
    void advance(Milliseconds by, const Sink& sink = {});

private:
    struct Channel {
        std::unique_ptr<Voice> voice;
        float volume = 1;
        // Only the app's thread owns a callback, so what it captures is never destroyed on the device's.
        std::shared_ptr<std::function<void()>> onComplete;
    };

    static bool exists(int channel) { return channel >= 1 && channel <= channelCount; }
    Channel& at(int channel) { return channels_[channel - 1]; }
    const Channel& at(int channel) const { return channels_[channel - 1]; }

    std::unique_ptr<Stream> open(const File& file) const;
    std::optional<Sound> load(const File& file, Frames longestKeptWhole) const;
    void replace(int channel, std::unique_ptr<Voice> voice, std::function<void()> onComplete);
    void setPaused(int channel, bool paused);
    bool moveVoices(const auto& move);
    void retireIfEnded(Channel& channel);

    const Files& files_;
    const Log& log_;
    Inbox& inbox_;
    FrameCounter clock_;

    mutable std::mutex mutex_; // Guards all that follows.
    std::array<Channel, channelCount> channels_;
    Limiter limiter_;
};

} // namespace engine
