// Reads the samples of an MP3, WAV or AIFF file, at the file's own rate.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace engine {

class Decoder {
public:
    /// Goes by the content, not by the extension. Null if the file is missing or is no sound.
    static std::unique_ptr<Decoder> open(const std::filesystem::path& path);

    virtual ~Decoder() = default;

    virtual int rate() const = 0;
    virtual int channels() const = 0;
    /// What the file really holds, whatever its header says. May walk the whole file.
    virtual std::int64_t countFrames() = 0;

    /// Reads interleaved frames and returns the number of samples, which is 0 at the end.
    virtual std::size_t read(std::span<float> samples) = 0;
    [[nodiscard]] virtual bool seek(std::int64_t frame) = 0;
};

} // namespace engine
