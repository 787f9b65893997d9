/*
 * Renders a tune into samples by computing every note and adding it to a clip of fixed length.
 * play() lays down silence, addPhrase walks the beats and mixes in each note, and then echoes, a
 * closing fade and the final loudness are applied to the whole. Pitched instruments are sums of
 * decaying sine waves; rustle and paper are filtered noise. The noise generators start from their
 * default seed, so the same tune gives the same noise each time.
 */
#include "press/sound/synthesiser.h"

#include "press/base/fault.h"
#include "press/base/text.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <span>

namespace press {

namespace {

constexpr double turn = 2 * std::numbers::pi;

// One sine wave of a note: its frequency as a multiple of the note's, its starting level, and its
// decay. A decay of 4 ends at about 2% of that level, however long the note rings.
struct Partial {
    double ratio;
    double strength;
    double decay; // How many times it falls to 1/e while the note rings.
};

struct Timbre {
    double attackSeconds;
    std::vector<Partial> partials;
};

Timbre timbreOf(Instrument instrument) {
    switch (instrument) {
    case Instrument::musicBox: return {0.003, {{1, 1, 4}, {2, 0.22, 7}, {3.01, 0.07, 12}, {5.4, 0.04, 30}}};
    case Instrument::marimba: return {0.004, {{1, 1, 4}, {3.93, 0.18, 16}, {9.2, 0.03, 40}}};
    case Instrument::harp: return {0.006, {{1, 1, 3.5}, {2, 0.45, 5}, {3, 0.2, 8}, {4, 0.09, 12}, {5, 0.04, 16}}};
    case Instrument::flute: return {0.07, {{1, 0.6, 0.4}, {1.003, 0.15, 0.4}, {2, 0.12, 0.8}, {3, 0.04, 1}}};
    // These two have no partials; soundOf makes them from noise instead.
    case Instrument::rustle:
    case Instrument::paper: break;
    }
    return {};
}

// The spaces in the lookup string stand for the black keys, so a letter's position is its semitone
// above C: E is 4, F is 5, A is 9. C5 is then 12 + 0 - 9 = 3 semitones above A4, about 523 Hz.
// Octaves are a single digit, and the note must not be empty.
double frequencyOf(const std::string& note) {
    const auto step = std::string_view("C D EF G A B").find(note.front());
    const bool sharp = note.size() == 3 && note[1] == '#';
    if (step == std::string::npos || note.size() != (sharp ? 3u : 2u) || !std::isdigit(note.back()))
        throw Fault("`" + note + "` is no note");
    const int aboveA4 = (note.back() - '4') * 12 + static_cast<int>(step) + sharp - 9;
    return 440 * std::exp2(aboveA4 / 12.0);
}

std::vector<float> tone(const Timbre& timbre, double frequency, std::size_t length, int rate) {
    std::vector<float> samples(length);
    const auto count = static_cast<double>(length);
    for (const auto& [ratio, strength, decay] : timbre.partials) {
        // A partial at or above half the sample rate would fold back as a false lower pitch. At
        // 44100 Hz, C8 on the music box loses its 5.4 partial, which would lie near 22600 Hz.
        if (frequency * ratio >= rate / 2.0)
            continue;
        // Multiplying by this number turns the phasor by one sample's angle and shrinks it by one
        // sample's decay, which spares a sine and an exponential for each sample.
        const auto step = std::polar(std::exp(-decay / count), turn * frequency * ratio / rate);
        std::complex<double> phasor = strength;
        for (auto& sample : samples)
            sample += static_cast<float>((phasor *= step).imag());
    }
    for (double index = 0; auto& sample : samples) {
        // The smallest of three wins: full level, the rise over the attack, and a straight fall to
        // zero over the last quarter. Starting and ending near zero avoids clicks.
        sample *= static_cast<float>(std::min({1.0, index / (timbre.attackSeconds * rate), 4 * (1 - index / count)}));
        ++index;
    }
    return samples;
}

// White noise through a wide band-pass filter.
std::vector<float> rustle(double frequency, std::size_t length, int rate) {
    std::vector<float> samples(length);
    std::minstd_rand chance;
    // The cap keeps the filter below from becoming unstable at high pitches.
    const double tuning = std::min(0.9, turn * frequency / rate);
    for (double index = 0, low = 0, band = 0; auto& sample : samples) {
        low += tuning * band;
        band += tuning * (2.0 * chance() / chance.max() - 1 - low - band);
        // The cosine term swells from 0 to 2 at the middle and back to 0.
        sample = static_cast<float>(band * (1 - std::cos(turn * index++ / static_cast<double>(length))));
    }
    return samples;
}

// The fibres crackle: sparse grains, each gone within a few milliseconds, ride on the noise.
std::vector<float> paper(double frequency, std::size_t length, int rate) {
    constexpr double lifted = 0.3; // Where the swell is loudest, as a share of its length.
    constexpr double grainsPerSecond = 400;
    std::vector<float> samples(length);
    std::minstd_rand chance;
    const auto uniform = [&chance] { return 2.0 * chance() / chance.max() - 1; };
    const auto grainFade = std::exp(-1 / (0.0015 * rate));
    const auto count = static_cast<double>(length);
    for (double index = 0, low = 0, band = 0, grain = 0; auto& sample : samples) {
        const double at = index++ / count;
        const double rise = std::min(1.0, at / lifted);
        // A smooth rise up to 0.3 of the length, then a falling square; both are 1 where they
        // meet. At 0.65 the swell is down to 0.25.
        const double swell = at < lifted ? rise * rise * (3 - 2 * rise) : std::pow((1 - at) / (1 - lifted), 2);
        // At 44100 Hz about one sample in 110 starts a grain of strength 0.5 to 1.5, which adds to
        // what is left of earlier ones.
        if (chance() < chance.max() * grainsPerSecond / rate)
            grain += 1 + uniform() / 2;
        grain *= grainFade;
        // The filter follows the swell from half the pitch up to 1.2 times it, so the sound is
        // brightest where it is loudest.
        const double tuning = std::min(0.9, turn * frequency * (0.5 + 0.7 * swell) / rate);
        low += tuning * band;
        band += tuning * (uniform() * (0.8 + 0.6 * grain) - low - band);
        sample = static_cast<float>(band * swell);
    }
    return samples;
}

// Whatever reaches past the clip's end is cut off; the clip does not grow.
void mix(Clip& clip, std::span<const float> sound, std::size_t at, float volume) {
    for (std::size_t i = 0; i < sound.size() && at + i < clip.samples.size(); ++i)
        clip.samples[at + i] += sound[i] * volume;
}

std::vector<float> soundOf(Instrument instrument, double frequency, std::size_t length, int rate) {
    switch (instrument) {
    case Instrument::rustle: return rustle(frequency, length, rate);
    case Instrument::paper: return paper(frequency, length, rate);
    case Instrument::musicBox:
    case Instrument::marimba:
    case Instrument::harp:
    case Instrument::flute: break;
    }
    return tone(timbreOf(instrument), frequency, length, rate);
}

void addPhrase(Clip& clip, const Phrase& phrase) {
    const auto length = clip.samplesIn(phrase.ring);
    auto time = phrase.at;
    for (const auto& chord : wordsOf(phrase.notes)) {
        // A rest becomes an empty list of notes, yet the time below still moves on a beat. Notes
        // sound for the full ring whatever the beat, so they overlap, and with a beat of 0 all
        // words start together.
        for (const auto& note : wordsOf(replaced(chord == "." ? "" : chord, "+", " "))) {
            const auto sound = soundOf(phrase.instrument, frequencyOf(note), length, clip.rate);
            mix(clip, sound, clip.samplesIn(time), phrase.volume);
        }
        time += phrase.beat;
    }
}

// A few faint echoes take the dryness off.
void addRoom(Clip& clip) {
    // A copy, so that each echo repeats the dry sound and not the echoes already added.
    const auto dry = clip.samples;
    for (const auto& [delay, volume] : {std::pair{37ms, 0.13f}, {71ms, -0.1f}, {113ms, 0.07f}, {179ms, -0.05f}})
        mix(clip, dry, clip.samplesIn(delay), volume);
}

} // namespace

// The length is laid down first because mix drops what lies beyond it. Loudness comes last, so
// that echoes and fade are already part of what is measured. A tune of 2400 ms fades over its last
// 480 ms.
Clip play(const Tune& tune) {
    Clip clip;
    clip.appendSilence(tune.length);
    for (const auto& phrase : tune.phrases)
        addPhrase(clip, phrase);
    addRoom(clip);
    fadeOut(clip, tune.length / 5);
    setLoudness(clip, tune.loudness);
    return clip;
}

} // namespace press
