/*
 * Synthesises waves into sound files and measures how far samples stray from a wave. Both
 * directions take time as frame index over rate, so a file made from a wave can be compared with
 * that same wave after mixing.
 */
#include "tests/engine/audio/tones.h"

#include "engine/base/c_pointer.h"

#include <cmath>
#include <numbers>

namespace engine {

Wave sine(double hertz, double height) {
    return [=](double time) { return height * std::sin(2 * std::numbers::pi * hertz * time); };
}

double distance(std::span<const float> samples, const Wave& wave, Milliseconds margin) {
    const auto edge = std::chrono::floor<Frames>(margin).count();
    double greatest = 0;
    for (auto i = edge; i < std::ssize(samples) - edge; ++i) {
        const double difference = std::abs(samples[i] - wave(static_cast<double>(i) / sampleRate));
        // std::max would pass over a NaN, since comparisons with it are false; infinity sticks
        // instead.
        greatest = std::isnan(difference) ? INFINITY : std::max(greatest, difference);
    }
    return greatest;
}

File MixerTest::make(const File& file, const Tone& tone) const {
    // Whole frames, rounded down: 300 ms at 22050 Hz gives 6615.
    const auto frames = tone.length.count() * tone.rate / 1000;
    std::vector<float> samples(frames * tone.channels);
    for (auto i = 0; i < frames; ++i)
        samples[i * tone.channels] = static_cast<float>(tone.wave(static_cast<double>(i) / tone.rate));

    SF_INFO info{.samplerate = tone.rate, .channels = tone.channels, .format = tone.format};
    // Closed on return, before the caller can open the file, which completes its header.
    const CPointer<SNDFILE, sf_close> out(sf_open(files.path(file).c_str(), SFM_WRITE, &info));
    EXPECT_EQ(sf_writef_float(out.get(), samples.data(), frames), frames) << sf_strerror(out.get());
    return file;
}

MixerTest::Heard MixerTest::listen(Milliseconds time) {
    Heard heard;
    mixer.advance(time, [&](std::span<const float> stereo) {
        // Stereo samples alternate, left first.
        for (std::size_t i = 0; i < stereo.size(); ++i)
            (i % 2 == 0 ? heard.left : heard.right).push_back(stereo[i]);
    });
    return heard;
}

} // namespace engine
