// From a file's sample rate to the mixer's: a windowed-sinc filter whose taps are worked out once for every phase that
// the two rates make, so that each sample out is one short sum.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace engine {

class Resampler {
public:
    /// Frames in, interleaved, and empty once there are none left.
    using Source = std::function<std::span<const float>()>;

    Resampler(int fromRate, int toRate, int channels);

    /// From frame `frame` of what comes out, with nothing heard before it and the source at the frame of the file
    /// where that one lies.
    void restart(std::int64_t frame);

    /// Fills `frames`, interleaved, as far as the source goes, and returns how many frames it made.
    std::size_t read(std::span<float> frames, const Source& source);

private:
    void makeTable();
    bool fill(std::size_t through, const Source& source);

    std::int64_t up_; // The rates in their lowest terms: `down_` frames in for each `up_` out.
    std::int64_t down_;
    double band_; // In cycles a frame of the file: going down, what the rate out can hold.
    int phases_;  // Of the table: `up_`, or as many as are worth keeping.
    int half_;    // Frames of the sum up to the one at or just before the sample out, which is the last of them.
    int taps_;    // All the frames of the sum, in whole lanes: those past the filter's reach weigh nothing.
    std::vector<float> table_; // `taps_` for each phase, each the weight of one frame; made at the first read, as a
                               // sound that is only measured needs none.

    std::vector<std::vector<float>> input_; // Of each channel.
    std::size_t at_ = 0;                    // The first frame under the next sum, within `input_`.
    std::int64_t phase_ = 0; // How far the next sample out lies past frame `half_ - 1` of it, in `up_`ths of a frame.
    bool ended_ = false;
};

} // namespace engine
