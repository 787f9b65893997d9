// One playing of one sound: where it stands, and how much of it is left.
#pragma once

#include "engine/audio/mixer.h"
#include "engine/audio/stream.h"

namespace engine {

class Voice {
public:
    /// A streamed sound that is given no stream keeps its time in silence.
    Voice(Sound sound, std::unique_ptr<Stream> stream, const PlayOptions& options);

    /// Adds its next frames to `stereo`.
    void mixInto(std::span<float> stereo, float volume);
    /// Moves on as `mixInto` would, without reading a sample.
    void skip(Frames frames);
    void seek(Frames to);

    bool ended() const { return position_ == length() || played_ >= duration_; }
    const Sound& sound() const { return sound_; }
    Frames position() const { return position_; }

    bool paused = false;

private:
    Frames length() const { return sound_.data_->length; }
    /// How far it can go before it ends or loops.
    Frames run() const { return std::min(length() - position_, duration_ - played_); }
    std::span<const float> peek(std::span<float> room);
    float fade(Frames played) const;
    void step(Frames frames);

    Sound sound_;
    std::unique_ptr<Stream> stream_;
    int loops_;
    Frames fadeIn_;
    Frames duration_;
    Frames position_{0};
    Frames played_{0};
};

} // namespace engine
