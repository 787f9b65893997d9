// A sound file, read piece by piece as the mixer wants it: in stereo, at the mixer's rate.
#pragma once

#include "engine/audio/frames.h"
#include "engine/audio/resampler.h"

#include <array>
#include <filesystem>
#include <optional>
#include <span>

namespace engine {

class Decoder;

class Stream {
public:
    /// Null if the file is missing or is no sound.
    static std::unique_ptr<Stream> open(const std::filesystem::path& path);

    explicit Stream(std::unique_ptr<Decoder> decoder);
    Stream(const Stream&) = delete;
    ~Stream();

    /// The true length. May walk the whole file.
    Frames measure();

    /// Fills all of `stereo`, with silence where the file gives nothing. Reading on from the last read needs no seek.
    void read(Frames from, std::span<float> stereo);

private:
    using Block = std::array<float, 2048>;

    void seek(Frames to);
    std::span<const float> nextFrames(Frames atMost);

    std::unique_ptr<Decoder> decoder_;
    std::optional<Resampler> resampler_; // None when the file has the mixer's rate.
    Frames position_{0};
    bool lost_ = false; // The last seek failed.
    Block decoded_;
    Block converted_;
};

} // namespace engine
