#include "engine/audio/decoder.h"

#include "engine/base/c_pointer.h"

#include <mpg123.h>
#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Beyond these a header is taken to be damaged.
constexpr int lowestRate = 1'000;
constexpr int highestRate = 768'000;
constexpr int mostChannels = 8;

class PcmDecoder final : public Decoder {
public:
    explicit PcmDecoder(const fs::path& path) : file_(sf_open(path.c_str(), SFM_READ, &info_)) {}

    int rate() const override { return file_ ? info_.samplerate : 0; }
    int channels() const override { return info_.channels; }
    std::int64_t countFrames() override { return info_.frames; }

    std::size_t read(std::span<float> samples) override {
        const auto frames = sf_readf_float(file_.get(), samples.data(), std::ssize(samples) / channels());
        const auto got = samples.first(static_cast<std::size_t>(frames * channels()));
        // A file of floats can hold anything, and one NaN would spread over every channel of the mix.
        for (float& sample : got)
            sample = std::isnan(sample) ? 0 : std::clamp(sample, -1.f, 1.f);
        return got.size();
    }

    bool seek(std::int64_t frame) override { return sf_seek(file_.get(), frame, SEEK_SET) >= 0; }

private:
    SF_INFO info_{};
    CPointer<SNDFILE, sf_close> file_;
};

// libsndfile reads MP3 too, but it guesses the length of a file without a length header, and stops at its guess.
class Mp3Decoder final : public Decoder {
public:
    explicit Mp3Decoder(const fs::path& path) : file_(mpg123_new(nullptr, nullptr)) {
        auto* file = file_.get();
        mpg123_param(file, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_FORCE_FLOAT | MPG123_SKIP_ID3V2, 0);
        // A seek is heard at once only if the frames that lend it their bits are read too: many, at a low bit rate.
        mpg123_param(file, MPG123_PREFRAMES, 32, 0);
        if (mpg123_open(file, path.c_str()) != MPG123_OK ||
            mpg123_getformat(file, &rate_, &channels_, nullptr) != MPG123_OK)
            return;
        // Now that it is known to be an MP3: keep this format to the end, and read on past damage of any size.
        mpg123_format_none(file);
        mpg123_format(file, rate_, channels_, MPG123_ENC_FLOAT_32);
        mpg123_param(file, MPG123_RESYNC_LIMIT, -1, 0);
    }

    int rate() const override { return static_cast<int>(rate_); }
    int channels() const override { return channels_; }
    std::int64_t countFrames() override {
        return mpg123_scan(file_.get()) == MPG123_OK ? mpg123_length(file_.get()) : 0;
    }

    std::size_t read(std::span<float> samples) override {
        const auto wholeFrames = samples.first(samples.size() - samples.size() % channels_);
        std::size_t bytes = 0;
        while (mpg123_read(file_.get(), wholeFrames.data(), wholeFrames.size_bytes(), &bytes) == MPG123_NEW_FORMAT)
            if (bytes > 0)
                break;
        return bytes / sizeof(float);
    }

    bool seek(std::int64_t frame) override { return mpg123_seek(file_.get(), frame, SEEK_SET) >= 0; }

private:
    CPointer<mpg123_handle, mpg123_delete> file_;
    long rate_ = 0;
    int channels_ = 0;
};

bool isWavOrAiff(const fs::path& path) {
    std::array<char, 4> start{};
    std::ifstream(path, std::ios::binary).read(start.data(), start.size());
    const std::string_view mark(start.data(), start.size());
    return mark == "RIFF" || mark == "RIFX" || mark == "RF64" || mark == "FORM";
}

} // namespace

std::unique_ptr<Decoder> Decoder::open(const fs::path& path) {
    if (std::error_code ignored; !fs::is_regular_file(path, ignored))
        return nullptr;
    std::unique_ptr<Decoder> decoder;
    if (isWavOrAiff(path))
        decoder = std::make_unique<PcmDecoder>(path);
    else
        decoder = std::make_unique<Mp3Decoder>(path);
    if (decoder->rate() < lowestRate || decoder->rate() > highestRate || decoder->channels() > mostChannels)
        return nullptr;
    return decoder;
}

} // namespace engine
