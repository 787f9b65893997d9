/*
 * Turns a decoder's samples into stereo at the mixer's rate, block by block. `read` seeks only if
 * asked for a place other than where the last read ended, then takes frames from `nextFrames`,
 * either straight from the decoder or through the resampler, and spreads them over two channels.
 */
#include "engine/audio/stream.h"

#include "engine/audio/decoder.h"

#include <algorithm>
#include <numeric>

namespace engine {

namespace {

/// Anything but stereo is heard in the middle. Returns what is left of `stereo`.
std::span<float> writeAsStereo(std::span<const float> samples, int channels, std::span<float> stereo) {
    auto out = stereo.begin();
    if (channels == 2)
        return {std::ranges::copy(samples, out).out, stereo.end()};
    // Each frame's average goes to both sides: four channels of 0.2, 0.4, 0.6 and 0.8 give 0.5
    // twice.
    for (auto frame = samples.begin(); frame != samples.end(); frame += channels)
        out = std::fill_n(out, 2, std::accumulate(frame, frame + channels, 0.f) / static_cast<float>(channels));
    return {out, stereo.end()};
}

} // namespace

std::unique_ptr<Stream> Stream::open(const std::filesystem::path& path) {
    auto decoder = Decoder::open(path);
    return decoder ? std::make_unique<Stream>(std::move(decoder)) : nullptr;
}

Stream::Stream(std::unique_ptr<Decoder> decoder) : decoder_(std::move(decoder)) {
    if (decoder_->rate() == sampleRate)
        return;
    resampler_.emplace(decoder_->rate(), sampleRate, decoder_->channels());
}

Stream::~Stream() = default;

Frames Stream::measure() {
    const int rate = decoder_->rate();
    // Rounded up, so a last fraction of a frame counts and a file with any frames never measures
    // zero.
    return Frames((decoder_->countFrames() * sampleRate + rate - 1) / rate);
}

void Stream::read(Frames from, std::span<float> stereo) {
    if (from != position_)
        seek(from);
    // Moves by the whole request even if the file gives less, so reading on past its end does not
    // seek each time.
    position_ = from + stereoFrames(stereo.size());
    while (!stereo.empty() && !lost_) {
        const auto samples = nextFrames(stereoFrames(stereo.size()));
        if (samples.empty())
            break;
        stereo = writeAsStereo(samples, decoder_->channels(), stereo);
    }
    std::ranges::fill(stereo, 0.f);
}

void Stream::seek(Frames to) {
    // Rounds down to the file's frame at or before `to`; the resampler's restart makes up the
    // fraction between them.
    lost_ = !decoder_->seek(to.count() * decoder_->rate() / sampleRate);
    if (resampler_)
        resampler_->restart(to.count());
}

std::span<const float> Stream::nextFrames(Frames atMost) {
    const int channels = decoder_->channels();
    // Whole frames only: the 2048 floats hold 1024 frames of stereo, but 682 of three channels.
    const auto frames = std::min(atMost.count(), std::ssize(converted_) / channels);
    const auto room = std::span(converted_).first(static_cast<std::size_t>(frames * channels));
    if (!resampler_)
        return room.first(decoder_->read(room));
    const auto made = resampler_->read(room, [this] { return std::span(decoded_).first(decoder_->read(decoded_)); });
    return room.first(made * static_cast<std::size_t>(channels));
}

} // namespace engine
