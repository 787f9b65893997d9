#include "engine/audio/resampler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>

namespace engine {

namespace {

/// Enough that a phase between two of the table's is never heard.
constexpr int mostPhases = 2048;
/// Sums of eight at a time, which the compiler puts in lanes.
constexpr int lanes = 8;
/// Some 96 dB down past the edge of the band, and as flat within it: the filter's length for a given edge.
constexpr double kaiserBeta = 9.6;
constexpr double tapsForAWholeBand = 62;
/// What is kept of what the lower of the two rates can hold; the rest is the filter's edge.
constexpr double keptBand = 0.8;
/// Frames that are let go of at once, once read.
constexpr std::size_t spent = 8192;

double besselI0(double x) {
    double sum = 1;
    double term = 1;
    for (int k = 1; term > 1e-12 * sum; ++k) {
        term *= (x / (2 * k)) * (x / (2 * k));
        sum += term;
    }
    return sum;
}

double sinc(double x) {
    return x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
}

} // namespace

Resampler::Resampler(int fromRate, int toRate, int channels)
    : up_(toRate / std::gcd(fromRate, toRate)), down_(fromRate / std::gcd(fromRate, toRate)),
      phases_(static_cast<int>(std::min<std::int64_t>(up_, mostPhases))), input_(static_cast<std::size_t>(channels)) {
    band_ = 0.5 * std::min(1.0, static_cast<double>(up_) / static_cast<double>(down_));
    half_ = static_cast<int>(std::ceil(tapsForAWholeBand / 4 / band_));
    taps_ = (2 * half_ + lanes - 1) / lanes * lanes;
    restart(0);
}

void Resampler::makeTable() {
    const double cutoff = band_ * (1 + keptBand) / 2;
    const double windowAtMiddle = besselI0(kaiserBeta);
    table_.assign(static_cast<std::size_t>(phases_) * static_cast<std::size_t>(taps_), 0.f);
    for (int phase = 0; phase < phases_; ++phase)
        for (int tap = 0; tap < 2 * half_; ++tap) {
            const double time = tap - (half_ - 1) - static_cast<double>(phase) / phases_;
            const double reach = time / half_;
            const double window = besselI0(kaiserBeta * std::sqrt(std::max(0.0, 1 - reach * reach))) / windowAtMiddle;
            table_[static_cast<std::size_t>(phase) * static_cast<std::size_t>(taps_) + static_cast<std::size_t>(tap)] =
                static_cast<float>(2 * cutoff * sinc(2 * cutoff * time) * window);
        }
}

void Resampler::restart(std::int64_t frame) {
    for (auto& channel : input_)
        channel.assign(static_cast<std::size_t>(half_ - 1), 0.f);
    at_ = 0;
    phase_ = frame * down_ % up_;
    ended_ = false;
}

bool Resampler::fill(std::size_t through, const Source& source) {
    while (input_[0].size() < through) {
        if (ended_)
            return false;
        const auto frames = source();
        if (frames.empty()) {
            // What is left of the filter's reach past the last frame, so that it too is heard.
            ended_ = true;
            for (auto& channel : input_)
                channel.resize(channel.size() + static_cast<std::size_t>(taps_ - half_), 0.f);
            continue;
        }
        for (std::size_t channel = 0; channel < input_.size(); ++channel)
            for (std::size_t at = channel; at < frames.size(); at += input_.size())
                input_[channel].push_back(frames[at]);
    }
    return true;
}

std::size_t Resampler::read(std::span<float> frames, const Source& source) {
    if (table_.empty())
        makeTable();
    const auto wanted = frames.size() / input_.size();
    std::size_t made = 0;
    for (; made < wanted; ++made) {
        std::size_t from = at_;
        auto phase = phase_;
        if (phases_ != up_) { // The nearest of the table's phases.
            phase = (phase * phases_ + up_ / 2) / up_;
            if (phase == phases_)
                phase = 0, ++from;
        }
        if (!fill(from + static_cast<std::size_t>(taps_), source))
            break;
        const float* weights = table_.data() + static_cast<std::ptrdiff_t>(phase * taps_);
        for (std::size_t channel = 0; channel < input_.size(); ++channel) {
            const float* input = input_[channel].data() + from;
            std::array<float, lanes> sums{};
            for (int tap = 0; tap < taps_; tap += lanes)
                for (int lane = 0; lane < lanes; ++lane)
                    sums[lane] += input[tap + lane] * weights[tap + lane];
            frames[made * input_.size() + channel] = std::accumulate(sums.begin(), sums.end(), 0.f);
        }
        phase_ += down_;
        at_ += static_cast<std::size_t>(phase_ / up_);
        phase_ %= up_;
    }
    if (at_ >= spent) {
        for (auto& channel : input_)
            channel.erase(channel.begin(), channel.begin() + static_cast<std::ptrdiff_t>(at_));
        at_ = 0;
    }
    return made;
}

} // namespace engine
