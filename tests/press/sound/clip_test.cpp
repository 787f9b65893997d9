/*
 * Checks clips of sound and the synthesiser by measuring samples: length, loudness, pitch,
 * likeness and energy. Test sounds are made by hum or play, so the expected numbers follow from
 * arithmetic and not from stored recordings.
 */
#include "press/sound/tunes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace press {
namespace {

Clip hum(float strength, Milliseconds length) {
    Clip clip{.rate = 22050};
    clip.appendSilence(length);
    for (float phase = 0; auto& sample : clip.samples)
        sample = strength * std::sin(phase += 0.1f);
    return clip;
}

TEST(Clip, TrimmingKeepsThePausesWithinAndLoudnessIgnoresThem) {
    Clip clip{.rate = 22050};
    for (const auto& piece : {hum(0, 300ms), hum(0.02f, 200ms), hum(0, 400ms), hum(0.02f, 200ms), hum(0, 500ms)})
        clip.append(piece);
    trim(clip);
    // Of 1600 ms the outer 300 and 500 go and the inner pause stays, which leaves 800.
    EXPECT_NEAR(clip.length().count(), 800, 2);
    setLoudness(clip, 0.1f);
    // A sine's peak is √2 times its loudness, here 0.141. If the pause, half of the clip, counted
    // as well, the gain would be larger and the peak 0.2.
    EXPECT_NEAR(std::ranges::max(clip.samples), 0.1 * std::sqrt(2), 0.005);
}

TEST(Clip, AnMp3KnowsItsExactLength) {
    // MP3 stores whole frames, 576 samples at this rate. 150 ms is about 3307 samples, five frames
    // and part of a sixth, so the padding must be taken off again.
    for (const auto length : {150ms, 4321ms}) {
        const auto clip = hum(0.3f, length);
        const auto heard = decodeSound(encodeMp3(clip));
        EXPECT_EQ(heard.samples.size(), clip.samples.size());
        EXPECT_NEAR(loudnessOf(heard), loudnessOf(clip), 0.01);
    }
}

TEST(Synthesiser, PlaysANoteAtItsPitchAndTime) {
    const auto clip = play({.length = 2s, .phrases = {{Instrument::marimba, ". A4", 500ms, 1500ms}}});
    const auto crossings = [&](Milliseconds from, Milliseconds to) {
        int count = 0;
        for (auto i = clip.samplesIn(from); i < clip.samplesIn(to); ++i)
            count += clip.samples[i] < 0 && clip.samples[i + 1] >= 0;
        return count;
    };
    EXPECT_EQ(crossings(0ms, 500ms), 0);
    // A4 is 440 Hz and crosses zero upwards once a cycle, so half a second has 220 crossings.
    EXPECT_NEAR(crossings(1000ms, 1500ms), 220, 1);
}

// A tone repeats itself one period later; paper does not, and it swells soon and fades slowly, as a lifted page does.
TEST(Synthesiser, PaperSwishesWhereAnInstrumentRings) {
    const auto likenessOverAPeriod = [](const Clip& clip) {
        // C7 is about 2093 Hz, and 44100 / 2093 is 21.07 samples.
        const std::size_t period = 21; // C7
        double together = 0, alone = 0;
        for (std::size_t i = 0; i + period < clip.samples.size(); ++i) {
            together += clip.samples[i] * clip.samples[i + period];
            alone += clip.samples[i] * clip.samples[i];
        }
        // Near 1 the sound repeats itself after the period; near 0 it is unrelated to itself.
        return together / alone;
    };
    const auto noteOf = [](Instrument instrument) {
        return play({.length = 1s, .phrases = {{instrument, "C7", 0ms, 800ms}}});
    };
    EXPECT_GT(likenessOverAPeriod(noteOf(Instrument::marimba)), 0.9);
    const auto paper = noteOf(Instrument::paper);
    EXPECT_LT(std::abs(likenessOverAPeriod(paper)), 0.2);

    const auto energyIn = [&paper](Milliseconds from, Milliseconds to) {
        return std::inner_product(paper.samples.begin() + paper.samplesIn(from),
                                  paper.samples.begin() + paper.samplesIn(to),
                                  paper.samples.begin() + paper.samplesIn(from), 0.0);
    };
    EXPECT_GT(energyIn(100ms, 400ms), 3 * energyIn(400ms, 800ms));
    // The first window is three times as long as the second, so this asks for more energy per
    // moment and not just more time.
    EXPECT_GT(energyIn(100ms, 400ms), 3 * energyIn(0ms, 100ms));
}

TEST(Synthesiser, EveryEffectIsAudibleAndNeitherClipsNorClicks) {
    auto all = effects();
    // The two iterators come from separate calls, so pageTurnEffects must hand out the same
    // lasting container both times.
    all.insert(all.end(), pageTurnEffects().begin(), pageTurnEffects().end());
    for (const auto& [file, tune] : all) {
        SCOPED_TRACE(file);
        const auto samples = play(tune).samples;
        EXPECT_GT(std::ranges::max(samples), 0.05);
        EXPECT_LT(std::ranges::max(samples), 0.9);
        // A sound that starts or stops away from zero jumps there, and the jump is heard as a
        // click.
        EXPECT_NEAR(samples.front(), 0, 0.001);
        EXPECT_NEAR(samples.back(), 0, 0.001);
    }
}

} // namespace
} // namespace press
