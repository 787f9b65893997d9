/*
 * Measures and shapes mono samples, and moves them to and from sound files held in memory through
 * libsndfile. Loudness is measured over short windows with the pauses left out; setLoudness takes
 * its gain from that figure and trim its floor for silence. The shaping functions change the clip
 * in place, so the caller's order of calls affects the result.
 */
#include "press/sound/clip.h"

#include "engine/base/c_pointer.h"
#include "press/base/fault.h"
#include "press/base/memory_file.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace press {

namespace {

using SoundFile = engine::CPointer<SNDFILE, sf_close>;

SoundFile open(const MemoryFile& file, int mode, SF_INFO& format) {
    // SF_FALSE leaves the descriptor open when the sound is closed, so encodeMp3 can still read
    // its target afterwards.
    SoundFile sound(sf_open_fd(file.descriptor(), mode, &format, SF_FALSE));
    if (!sound)
        throw Fault(std::string("cannot open a sound: ") + sf_strerror(nullptr));
    return sound;
}

// Mean square of each full 20 ms window, 882 samples at 44100 Hz. A shorter remainder is left out,
// so a clip under 20 ms yields nothing and counts as silent.
std::vector<float> powerByMoment(const Clip& clip) {
    const auto window = static_cast<std::ptrdiff_t>(clip.samplesIn(20ms));
    std::vector<float> powers;
    for (auto from = clip.samples.begin(); clip.samples.end() - from >= window; from += window)
        powers.push_back(std::inner_product(from, from + window, from, 0.f) / static_cast<float>(window));
    return powers;
}

// Samples up to 0.6 pass unchanged; the excess is squeezed into the 0.3 above that, so 1.2 becomes
// about 0.89.
float softened(float sample) {
    constexpr float knee = 0.6f, room = 0.3f;
    const float excess = std::abs(sample) - knee;
    return excess <= 0 ? sample : std::copysign(knee + room * std::tanh(excess / room), sample);
}

} // namespace

float loudnessOf(const Clip& clip) {
    auto powers = powerByMoment(clip);
    if (powers.empty())
        return 0;
    // The loudest window always passes its own threshold, so the mean below has a divisor even
    // when all powers are 0.
    const float pause = std::ranges::max(powers) / 300;
    std::erase_if(powers, [=](float power) { return power < pause; });
    return std::sqrt(std::reduce(powers.begin(), powers.end()) / static_cast<float>(powers.size()));
}

void setLoudness(Clip& clip, float loudness) {
    if (const float present = loudnessOf(clip); present > 0)
        for (auto& sample : clip.samples)
            sample = softened(sample * loudness / present);
}

void fadeOut(Clip& clip, Milliseconds over) {
    const auto count = std::min(clip.samplesIn(over), clip.samples.size());
    for (std::size_t left = 0; left < count; ++left)
        clip.samples.rbegin()[left] *= static_cast<float>(left) / static_cast<float>(count);
}

void trim(Clip& clip) {
    const auto audible = [floor = loudnessOf(clip) / 25](float sample) { return std::abs(sample) > floor; };
    auto& samples = clip.samples;
    // A clip of zeros has a floor of 0 that no sample exceeds, so this empties it and the next
    // step finds nothing to do.
    samples.erase(std::find_if(samples.rbegin(), samples.rend(), audible).base(), samples.end());
    samples.erase(samples.begin(), std::ranges::find_if(samples, audible));
}

Clip decodeSound(std::string_view file) {
    const MemoryFile source(file);
    SF_INFO format{};
    const auto sound = open(source, SFM_READ, format);
    if (format.channels != 1)
        throw Fault("a sound is not mono");
    Clip clip{.rate = format.samplerate, .samples = std::vector<float>(format.frames)};
    clip.samples.resize(sf_read_float(sound.get(), clip.samples.data(), format.frames));
    return clip;
}

std::string encodeMp3(const Clip& clip) {
    const MemoryFile target;
    SF_INFO format{.samplerate = clip.rate, .channels = 1, .format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III};
    auto sound = open(target, SFM_WRITE, format);
    if (sf_write_float(sound.get(), clip.samples.data(), std::ssize(clip.samples)) != std::ssize(clip.samples))
        throw Fault(std::string("cannot encode an MP3: ") + sf_strerror(sound.get()));
    sound.reset(); // Closing writes the header.
    return target.content();
}

} // namespace press
