#include "engine/audio/limiter.h"

#include "engine/audio/frames.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float recoveryPerFrame = 2.f / sampleRate; // From half to full in a quarter of a second.

} // namespace

void Limiter::apply(std::span<float> stereo) {
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
        const float peak = std::max(std::abs(stereo[i]), std::abs(stereo[i + 1]));
        gain_ = std::min(gain_ + recoveryPerFrame, 1 / std::max(peak, 1.f));
        stereo[i] *= gain_;
        stereo[i + 1] *= gain_;
    }
}

} // namespace engine
