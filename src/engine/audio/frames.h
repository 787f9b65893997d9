// Time counted in samples, at the one rate at which the engine plays and records.
#pragma once

#include "engine/base/duration.h"

#include <cstddef>
#include <cstdint>

namespace engine {

inline constexpr int sampleRate = 44100;

/// A frame is one sample for each loudspeaker.
using Frames = std::chrono::duration<std::int64_t, std::ratio<1, sampleRate>>;

constexpr std::size_t stereoSamples(Frames frames) {
    return 2 * static_cast<std::size_t>(frames.count());
}

constexpr Frames stereoFrames(std::size_t samples) {
    return Frames(samples / 2);
}

/// Turns steps of time into whole frames, carrying the fractions over so that nothing drifts.
class FrameCounter {
public:
    Frames advance(Milliseconds by) {
        const auto due = fraction_ + by;
        const auto whole = std::chrono::floor<Frames>(due);
        fraction_ = due - whole;
        return whole;
    }

private:
    std::common_type_t<Frames, Milliseconds> fraction_{0};
};

} // namespace engine
