/*
 * Plays a sound in runs that stop at its end, at a loop or when the duration is used up.
 * `position_` is the place within the sound, while `played_` counts all frames played and drives
 * both fade and duration, so loops and seeks leave those alone. `mixInto` and `skip` both advance
 * through `step`, which keeps their timing equal.
 */
#include "engine/audio/voice.h"

#include <algorithm>

namespace engine {

using std::chrono::floor;

Voice::Voice(Sound sound, std::unique_ptr<Stream> stream, const PlayOptions& options)
    : sound_(std::move(sound)), stream_(std::move(stream)), loops_(options.loops),
      fadeIn_(floor<Frames>(options.fadeIn)),
      duration_(options.duration ? floor<Frames>(*options.duration) : Frames::max()) {}

void Voice::mixInto(std::span<float> stereo, float volume) {
    std::array<float, 1024> room;
    while (!stereo.empty() && !ended()) {
        // Never past the end of a run, so `peek` need not wrap around.
        const auto frames = std::min({run(), stereoFrames(stereo.size()), stereoFrames(room.size())});
        const auto samples = peek(std::span(room).first(stereoSamples(frames)));
        for (std::size_t i = 0; i < samples.size(); ++i)
            stereo[i] += samples[i] * volume * fade(played_ + stereoFrames(i));
        stereo = stereo.subspan(stereoSamples(frames));
        step(frames);
    }
}

void Voice::skip(Frames frames) {
    while (frames > Frames::zero() && !ended()) {
        const auto part = std::min(run(), frames);
        step(part);
        frames -= part;
    }
}

void Voice::seek(Frames to) {
    position_ = std::clamp(to, Frames::zero(), length());
    // A step of nothing applies the loop rule: seeking to the end with loops left uses one up and
    // starts over.
    step(Frames::zero());
}

std::span<const float> Voice::peek(std::span<float> room) {
    if (!sound_.streamed())
        return std::span(sound_.data_->stereo).subspan(stereoSamples(position_), room.size());
    if (!stream_)
        return {};
    stream_->read(position_, room);
    return room;
}

float Voice::fade(Frames played) const {
    // With a fade of 100 frames, frame 0 is silent and frame 50 at half. Without a fade the
    // division is never reached.
    return played < fadeIn_ ? static_cast<float>(played.count()) / static_cast<float>(fadeIn_.count()) : 1;
}

void Voice::step(Frames frames) {
    position_ += frames;
    played_ += frames;
    // After the last repeat the position rests at the length, which is what `ended` looks for.
    // With `loops_` at 2 the sound plays three times; a negative count never runs down.
    if (position_ < length() || loops_ == 0)
        return;
    position_ = Frames::zero();
    if (loops_ > 0)
        --loops_;
}

} // namespace engine
