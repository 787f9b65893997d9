/*
 * Encodes tones and noise into sound files, some cut or damaged on purpose, loads them through the
 * mixer as whole sounds or as streams, and judges the mix it gives. Most checks follow one path:
 * make or write puts a file into the sandbox, play starts it, and listen advances the mixer and
 * returns the two sides for distance to compare with the wave that was encoded. Time moves only
 * with listen, so the calls to it decide which stretch of a sound is examined.
 */
#include "tests/engine/audio/tones.h"

#include <cmath>
#include <random>

namespace engine {
namespace {

using Sounds = MixerTest;

constexpr int wav = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
constexpr int aiff = SF_FORMAT_AIFF | SF_FORMAT_PCM_16;

// The generator is seeded afresh on each call, so a seed gives the same bytes on every run. Its
// 32-bit numbers are narrowed to their low byte.
std::string randomBytes(std::size_t count, unsigned seed = 1) {
    std::string bytes(count, '\0');
    std::ranges::generate(bytes, std::mt19937(seed));
    return bytes;
}

// The distance from a wave that is zero throughout is the peak of the samples. A NaN among them
// gives infinity.
double loudest(std::span<const float> samples) {
    return distance(samples, sine(0));
}

TEST_F(Sounds, KeepTheirLengthAndShapeInEveryFormatAndAtAnyRate) {
    const Tone tones[] = {
        {.rate = 8000, .format = wav},
        {.rate = 22050, .format = aiff},
        {.rate = 44100, .channels = 2, .format = aiff},
        {.rate = 96000, .channels = 2, .format = wav},
        {.rate = 22050, .format = mp3},
        {.rate = 44100, .channels = 2, .format = mp3},
    };
    for (const auto& tone : tones) {
        const auto file = make("tone", tone);
        for (const auto& sound : {mixer.loadSound(file), mixer.loadStream(file)}) {
            SCOPED_TRACE(fmt::format("format {:x} at {} Hz", tone.format, tone.rate));
            EXPECT_EQ(sound.value().length(), 1s);
            mixer.play(*sound);
            const auto heard = listen(1s);
            // MP3 is lossy and gets a wide tolerance. The others hold 16 bits, whose step is about
            // 0.00003, so 0.0002 allows roughly six steps.
            const double tolerance = tone.format == mp3 ? 0.02 : 0.0002;
            EXPECT_LT(distance(heard.left, tone.wave, 50ms), tolerance);
            // A mono file must be heard alike on both sides; a stereo one has its wave on the left
            // only, so the right must stay silent.
            EXPECT_LT(distance(heard.right, tone.channels == 1 ? tone.wave : sine(0), 50ms), tolerance);
        }
    }
}

TEST_F(Sounds, AreResampledWithoutFalseTones) {
    // Raising the rate of a 22050 Hz file can leave a mirrored tone at 22050 - 7000 = 15050 Hz,
    // which would show as a difference from the pure sine.
    mixer.play(*mixer.loadStream(make("bright.wav", {.wave = sine(7000), .rate = 22050})));
    EXPECT_LT(distance(listen(1s).left, sine(7000), 10ms), 0.001);
    // A 96000 Hz file can hold 30 kHz. Silence is expected, not a lower tone folded down from it.
    mixer.play(*mixer.loadStream(make("inaudible.wav", {.wave = sine(30'000), .rate = 96000})));
    EXPECT_LT(distance(listen(1s).left, sine(0), 10ms), 0.001);
}

TEST_F(Sounds, AnMp3WithoutALengthHeaderHasItsTrueLengthAndPlaysToItsEnd) {
    // Noise takes many bits and a plain tone few, so a guess from the first frames falls far short.
    const Wave wave = [dice = std::mt19937()](double time) mutable {
        return time < 1 ? std::uniform_real_distribution(-0.5, 0.5)(dice) : sine(440)(time);
    };
    const auto tagged = *files.read(make("tagged.mp3", {.length = 5s, .wave = wave, .rate = 22050, .format = mp3}));
    // The file's first two bytes serve as the mark of a frame. Searching for them again from
    // beyond the LAME tag finds the next frame, and cutting there drops the one that holds the
    // length header.
    const auto untagged = tagged.substr(tagged.find(tagged.substr(0, 2), tagged.find("LAME") + 36));
    // If the header were still there, the lengths below would prove nothing.
    ASSERT_EQ(untagged.find("Xing"), std::string::npos);
    write("untagged.mp3", untagged);

    for (const auto& sound : {mixer.loadSound("untagged.mp3"), mixer.loadStream("untagged.mp3")}) {
        // Without the header, the encoder's padding belongs to the sound.
        EXPECT_THAT(sound.value().length(), testing::AllOf(testing::Ge(5s), testing::Lt(5100ms)));
        mixer.play(*sound);
        listen(4990ms);
        // These are the last 10 ms of the five seconds. They hold 4.4 periods of 440 Hz, so the
        // peak of 0.5 is reached if the sound still plays.
        EXPECT_NEAR(loudest(listen(10ms).left), 0.5, 0.05);
    }
}

TEST_F(Sounds, BadFilesGiveOneLogLineThatNamesThem) {
    write("blank.mp3", "");
    write("page.mp3", "<html>Not found</html>");
    write("noise.mp3", randomBytes(200'000));
    write("header.wav", files.read(make("good.wav"))->substr(0, 20));
    // Writing a file inside it makes folder.mp3 a directory.
    write("folder.mp3/inside", "");
    make("nothing.wav", {.length = 0ms});
    make("slow.wav", {.rate = 2});
    for (const auto* name :
         {"missing.mp3", "blank.mp3", "page.mp3", "noise.mp3", "header.wav", "folder.mp3", "nothing.wav", "slow.wav"}) {
        EXPECT_FALSE(mixer.loadSound(name)) << name;
        EXPECT_FALSE(mixer.loadStream(name)) << name;
        // Two lines are one from each loader.
        EXPECT_EQ(logged(name), 2) << name;
    }
}

TEST_F(Sounds, AFileCutShortIsAsLongAsWhatIsLeft) {
    for (const int format : {wav, aiff, mp3}) {
        const auto whole = *files.read(make("whole", {.length = 4s, .format = format}));
        write("half", whole.substr(0, whole.size() / 2));
        EXPECT_NEAR(mixer.loadStream("half").value().length().count(), 2000, 200) << format;
    }
}

TEST_F(Sounds, AnMp3PlaysOnPastDamage) {
    auto bytes = *files.read(make("whole.mp3", {.length = 4s, .rate = 22050, .format = mp3}));
    // The zeros are inserted, not written over anything, so no sound is lost. The hole lies near
    // two seconds, well before the stretch that is judged.
    write("holed.mp3", bytes.insert(bytes.size() / 2, 3000, '\0'));
    mixer.play(mixer.loadStream("holed.mp3").value());
    listen(3700ms);
    EXPECT_NEAR(loudest(listen(10ms).left), 0.5, 0.05);
}

TEST_F(Sounds, NoDamageTakesTheMixOutOfRange) {
    for (const int format : {mp3, aiff, Tone{}.format}) {
        const auto whole = *files.read(make("whole", {.length = 300ms, .rate = 22050, .format = format}));
        for (unsigned seed = 0; seed < 40; ++seed) {
            // The damage moves on and grows with the seed: none at 0, 40 bytes from offset 50 at
            // 10, 156 bytes from 760 at 39. Early offsets lie close together, where the headers
            // are.
            write("damaged", std::string(whole).replace(seed * seed / 2, 4 * seed, randomBytes(4 * seed, seed)));
            if (const auto sound = mixer.loadStream("damaged"))
                mixer.play(*sound, {.channel = 1, .loops = 1});
            // A damaged file may fail to load, but the mix is judged either way. Float samples can
            // decode to huge values or NaN, and loudest turns NaN into infinity, which fails here
            // too.
            EXPECT_LE(loudest(listen(400ms).left), 1) << format << " " << seed;
        }
    }
}

TEST_F(Sounds, AStreamWhoseFileIsGoneKeepsItsTimeInSilence) {
    const auto sound = mixer.loadStream(make("gone.wav"));
    ASSERT_FALSE(files.remove("gone.wav"));
    mixer.play(*sound, {.channel = 1});
    // One millisecond short of the sound's length, so it must still count as playing.
    EXPECT_EQ(loudest(listen(999ms).left), 0);
    EXPECT_TRUE(mixer.isPlaying(1));
    EXPECT_EQ(logged("gone.wav"), 1);
}

} // namespace
} // namespace engine
