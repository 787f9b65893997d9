/*
 * Follows narration from written words to MP3 clips: the spoken form of a text, the voices that
 * say it, and the recordings kept for a whole tale. Voices are separate programs found through
 * PATH, which OnlyProgramsIn narrows to show what happens when one is missing or must not be
 * needed. The Narration tests list a tale's clips with spokenClipsOf, have Recordings make them,
 * and measure the decoded sound against the line times. The tests that speak need the real voices
 * installed.
 */
#include "press/sound/narration.h"
#include "tests/press/support/workshop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace press {
namespace {

using tests::FailsWith;

TEST(SpokenForm, TakesTheSpokenFormOrTheLinesAndMendsWhatAVoiceMisreads) {
    // `长` is also the start of `长大`, so the longer entry has to win wherever both fit, although it
    // comes second.
    const std::vector<Pronunciation> chinese{{"长", "chang2"}, {"长大", "zhang3大"}};
    struct Case {
        Wording words;
        Language language;
        std::vector<Pronunciation> pronounce;
        std::string spoken;
    };
    // The expected forms show the rules by language: Chinese lines join without a space and
    // English ones with a space. Double quotes and the tilde vanish, curly single quotes and the
    // ellipsis become ASCII, and a Vietnamese letter with separate marks becomes one character. A
    // `say` replaces the lines, and blank words give an empty text.
    const Case cases[] = {
        {{.lines = {"他长大了~", "真好"}}, Language::ch, chinese, "他zhang3大了真好"},
        {{.lines = {"长江"}}, Language::ch, chinese, "chang2江"},
        {{.lines = {"국물"}, .say = "궁물"}, Language::ko, {}, "궁물"},
        {{.lines = {"Vie\u0302\u0323t"}}, Language::vi, {}, "Việt"},
        {{.lines = {"“Help!” he said,", "‘twice’…"}}, Language::en, {}, "Help! he said, 'twice'..."},
        {{.lines = {" "}}, Language::ko, {}, ""},
    };
    for (const auto& [words, language, pronounce, spoken] : cases)
        EXPECT_EQ(spokenForm(words, language, pronounce).text, spoken);
}

TEST(Voices, SayEveryLanguageAtOneLoudness) {
    // The languages are mixed on purpose of the order: clips must come back in the order asked
    // for, whichever voice says them.
    const auto clips = speak({{Language::en, "Once upon a time there lived a tiger."},
                              {Language::ko, "옛날 옛날에 호랑이가 살았어요."},
                              {Language::vi, "Ngày xưa có một con hổ."},
                              {Language::ch, "从前有一只老虎。"},
                              {Language::en, "He was very hungry."},
                              {Language::ko, ""}});
    ASSERT_EQ(clips.size(), 6u);
    for (std::size_t index = 0; index < 5; ++index) {
        SCOPED_TRACE(index);
        EXPECT_GT(clips[index].length(), 800ms);
        EXPECT_LT(clips[index].length(), 6s);
        // The difference from 0.1 in decibels; 1 dB either way allows about 0.089 to 0.112.
        EXPECT_NEAR(20 * std::log10(loudnessOf(clips[index]) / 0.1f), 0, 1);
    }
    // The short sentence was asked for last among the English ones, so a swap of the two would
    // show here.
    EXPECT_LT(clips[4].length(), clips[0].length());
    EXPECT_EQ(loudnessOf(clips[5]), 0);
}

/// Runs the voices from this folder alone while it lives.
class OnlyProgramsIn {
public:
    // The old value is copied before the body changes PATH. PATH must be set beforehand, since a
    // string cannot be made from the null that getenv would give. The change holds for the whole
    // process, not just for the calling code.
    explicit OnlyProgramsIn(const std::filesystem::path& folder) : before_(std::getenv("PATH")) {
        ::setenv("PATH", folder.c_str(), 1);
    }
    ~OnlyProgramsIn() { ::setenv("PATH", before_.c_str(), 1); }

private:
    // A copy, because the text getenv points to may not outlive the next setenv.
    std::string before_;
};

TEST(Voices, AMissingVoiceIsNamedWithThePackageThatBringsIt) {
    const tests::ScratchFolder folder;
    const auto festival = folder / "festival";
    tests::writeFile(festival,
                     "#!/bin/sh\necho 'SIOD ERROR: unbound variable : voice_cmu_us_slt_arctic_hts'\nexit 255\n");
    std::filesystem::permissions(festival, std::filesystem::perms::owner_all);
    const OnlyProgramsIn only(folder.path());
    EXPECT_THAT(
        [] {
            speak({{Language::en, "Hello."}});
        },
        FailsWith("festival's voice cmu_us_slt_arctic_hts is missing: it comes with the Debian package "
                  "festvox-us-slt-hts"));
    EXPECT_THAT(
        [] {
            speak({{Language::vi, "Xin chào."}});
        },
        FailsWith("espeak-ng is missing: it comes with the Debian package espeak-ng"));
}

struct Narration : testing::Test, tests::Workshop {
    Tale tale = tests::parseTale(tests::smallTale);
    // The folder belongs to the Workshop base, which is built before the members, so it exists by
    // the time the cache path is made from it.
    Recordings recordings{folder / "cache"};
};

TEST_F(Narration, ClipsNameEveryPartAndQuizTextInAllLanguages) {
    const auto clips = spokenClipsOf(tale);
    // Each of the four languages has 13 clips: the title, three parts, and three questions with
    // two choices each. Korean takes 0 to 12 and English starts at 13. The later indexes rest on
    // this count, so the test stops if it is wrong.
    ASSERT_EQ(clips.size(), 4u * (4 + 3 * 3));
    EXPECT_EQ(clips[0].file, "effect/books/ko/007_1.mp3");
    EXPECT_EQ(clips[0].pieces, (std::vector<Speech>{{Language::ko, "쥐"}}));
    EXPECT_EQ(clips[1].pieces, (std::vector<Speech>{{Language::ko, "쥐가 왔어요."}}));
    EXPECT_EQ(clips[2].part, 4);
    EXPECT_TRUE(clips[2].pieces.empty());
    EXPECT_TRUE(clips[2].lineLengths.empty());
    EXPECT_EQ(clips[4].file, "effect/quizes/a0107_ko_10.mp3");
    EXPECT_EQ(clips[6].file, "effect/quizes/a0107_ko_12.mp3");
    // The file name ends in 12 for the first question's second choice, and in 10 for the question
    // itself.
    EXPECT_EQ(clips[6].pieces, (std::vector<Speech>{{Language::ko, "개"}}));
    EXPECT_TRUE(clips[6].lineLengths.empty());
    // Each line on its own, so that the clip knows where each begins.
    EXPECT_EQ(clips[13 + 1].pieces, (std::vector<Speech>{{Language::en, "A mouse came."}, {Language::en, "Hello!"}}));
    // Lengths are the bytes of the written line, not of the spoken one: `“Hello!”` has 6 plain
    // characters and two quotes of 3 bytes each, 12 in all.
    EXPECT_EQ(clips[13 + 1].lineLengths, (std::vector<std::size_t>{13, 12}));
}

TEST_F(Narration, KeepsWhatWasSaidSoThatNothingIsSaidTwice) {
    const auto clips = spokenClipsOf(tale);
    const auto first = recordings.of(clips);
    EXPECT_GT(first[1].length, 500ms);
    EXPECT_NEAR(first[2].length.count(), 3200, 50); // A part without words is a little music.

    // PATH now names a folder without voices, so a recording that was not kept would have to fail
    // instead of being quietly made again.
    const OnlyProgramsIn none(folder / "nothing"); // No voice can be started now.
    const auto again = recordings.of(clips);
    for (std::size_t index = 0; index < clips.size(); ++index) {
        EXPECT_EQ(again[index].mp3, first[index].mp3);
        EXPECT_EQ(again[index].lineTimes, first[index].lineTimes);
    }
}

/// The loudest sample of the decoded clip between two times.
float peakBetween(const Clip& clip, Milliseconds from, Milliseconds to) {
    // The window is cut to the clip: a start before 0 counts as 0, and an end past the last sample
    // stops there. An empty window gives a peak of 0.
    const auto first = clip.samplesIn(std::max(from, 0ms));
    const auto last = std::min(clip.samples.size(), clip.samplesIn(to));
    float peak = 0;
    for (auto at = first; at < last; ++at)
        peak = std::max(peak, std::abs(clip.samples[at]));
    return peak;
}

TEST_F(Narration, EachLineTimeIsWhereThatLineIsHeardInTheJoinedClip) {
    // A spoken form of its own is one stretch of sound, which the lines share.
    tale = tests::parseTale(
        tests::smallTaleWith("ch: \"老鼠来了。\"", "ch: [\"老鼠\", \"来了。\"]\n    say: {ch: \"老鼠来了。\"}"));
    const auto clips = spokenClipsOf(tale);
    const auto made = recordings.of(clips);
    // Clips and recordings share their order, so a clip's index finds its recording. The name must
    // be among the clips.
    const auto at = [&](std::string_view file) {
        return static_cast<std::size_t>(std::ranges::find(clips, file, &SpokenClip::file) - clips.begin());
    };

    const auto& twoLines = made[at("effect/books/en/007_2.mp3")];
    const auto sound = decodeSound(twoLines.mp3);
    // Two lines have three times: where each begins, and the end of the clip. The last entry lets
    // the loop look at `line + 1` for the second line too.
    ASSERT_EQ(twoLines.lineTimes.size(), 3u);
    EXPECT_EQ(twoLines.lineTimes.back(), twoLines.length);
    for (std::size_t line = 0; line < 2; ++line) {
        SCOPED_TRACE(line);
        const auto begins = twoLines.lineTimes[line];
        // Silent until 30 ms before the line's time, and heard within 30 ms after it.
        const float before = peakBetween(sound, begins - 150ms, begins - 30ms);
        const float after = peakBetween(sound, begins, begins + 30ms);
        EXPECT_GT(after, 0.005f);
        // The line must stand out from what precedes it, so that faint noise before the start is
        // allowed but an early start is not.
        EXPECT_GT(after, 4 * before);
        EXPECT_LT(begins + 300ms, twoLines.lineTimes[line + 1]);
    }

    const auto& shared = made[at("effect/books/ch/007_2.mp3")];
    ASSERT_EQ(shared.lineTimes.size(), 3u);
    // The lines share one piece of speech, so only the first start can be checked by ear; the
    // later times need only rise.
    EXPECT_GT(peakBetween(decodeSound(shared.mp3), shared.lineTimes[0], shared.lineTimes[0] + 30ms), 0.005f);
    EXPECT_LT(shared.lineTimes[0], shared.lineTimes[1]);
    EXPECT_LT(shared.lineTimes[1], shared.lineTimes[2]);

    EXPECT_EQ(made[at("effect/books/en/007_3.mp3")].lineTimes, std::vector<Milliseconds>{}); // music, no lines
    EXPECT_EQ(made[at("effect/quizes/a0107_en_10.mp3")].lineTimes, std::vector<Milliseconds>{});
}

} // namespace
} // namespace press
