#include "engine/audio/frames.h"
#include "engine/audio/resampler.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace engine {
namespace {

double wave(int channel, double seconds) {
    return 0.5 * std::sin(2 * std::numbers::pi * (channel == 0 ? 1000 : 440) * seconds);
}

/// A file of two waves, one a channel, fed in blocks from any frame on.
struct Waves {
    explicit Waves(int rate) : rate(rate) {}

    Resampler::Source from(std::int64_t frame) {
        next = frame;
        return [this] {
            block.clear();
            for (int count = 0; count < 1000 && next < rate * 2; ++count, ++next)
                for (int channel = 0; channel < 2; ++channel)
                    block.push_back(static_cast<float>(wave(channel, static_cast<double>(next) / rate)));
            return std::span<const float>(block);
        };
    }

    int rate;
    std::int64_t next = 0;
    std::vector<float> block;
};

/// The greatest difference from the waves of `frames` read on from frame `first` out, leaving out the start, where
/// the filter still reaches before it.
double worstFrom(std::int64_t first, Resampler& resampler, const Resampler::Source& source, std::int64_t count) {
    std::vector<float> out;
    std::vector<float> piece(2 * 777); // Not a whole number of the file's blocks.
    while (std::ssize(out) < 2 * count) {
        const auto made = resampler.read(piece, source);
        if (made == 0)
            break;
        out.insert(out.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(2 * made));
    }
    EXPECT_GE(std::ssize(out), 2 * count) << "cut short";
    double worst = 0;
    for (std::int64_t frame = sampleRate / 100; frame < std::min<std::int64_t>(count, std::ssize(out) / 2); ++frame)
        for (int channel = 0; channel < 2; ++channel)
            worst = std::max(worst, std::abs(out[static_cast<std::size_t>(2 * frame + channel)] -
                                             wave(channel, static_cast<double>(first + frame) / sampleRate)));
    return worst;
}

TEST(Resampler, KeepsTheWavesOfEachChannelFromTheStartAndFromAnyFrame) {
    // Going up and down, by a ratio with few phases and one with too many to keep each.
    for (const int rate : {8000, 22050, 32000, 44101, 96000, 192000}) {
        SCOPED_TRACE(fmt::format("from {} Hz", rate));
        Waves file(rate);
        Resampler resampler(rate, sampleRate, 2);
        EXPECT_LT(worstFrom(0, resampler, file.from(0), sampleRate / 2), 1e-3);
        // As the mixer seeks: the file from the frame where that one out lies.
        const std::int64_t seek = 30001;
        resampler.restart(seek);
        EXPECT_LT(worstFrom(seek, resampler, file.from(seek * rate / sampleRate), sampleRate / 4), 1e-3);
    }
}

} // namespace
} // namespace engine
