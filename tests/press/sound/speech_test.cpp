#include "press/base/program.h"
#include "press/sound/narration.h"
#include "tests/press/support/workshop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace press {
namespace {

using tests::FailsWith;

TEST(SpokenForm, TakesTheSpokenFormOrTheLinesAndMendsWhatAVoiceMisreads) {
    const std::vector<Pronunciation> chinese{{"长", "chang2"}, {"长大", "zhang3大"}};
    struct Case {
        Wording words;
        Language language;
        std::vector<Pronunciation> pronounce;
        std::string spoken;
    };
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
        EXPECT_NEAR(20 * std::log10(loudnessOf(clips[index]) / 0.1f), 0, 1);
    }
    EXPECT_LT(clips[4].length(), clips[0].length());
    EXPECT_EQ(loudnessOf(clips[5]), 0);
}

TEST(Voices, AMissingProgramIsNamedWithItsPackage) {
    EXPECT_THAT([] { run({"quillomar-no-such-voice", "some-voice-package"}, {}); }, FailsWith("some-voice-package"));
}

struct Narration : testing::Test, tests::Workshop {
    Tale tale = tests::parseTale(tests::smallTale);
    Recordings recordings{folder / "cache"};
};

TEST_F(Narration, ClipsNameEveryPartAndQuizTextInAllLanguages) {
    const auto clips = spokenClipsOf(tale);
    ASSERT_EQ(clips.size(), 4u * (4 + 3 * 3));
    EXPECT_EQ(clips[0].file, "effect/books/ko/007_1.mp3");
    EXPECT_EQ(clips[0].speech.text, "쥐");
    EXPECT_EQ(clips[1].speech.text, "쥐가 왔어요.");
    EXPECT_EQ(clips[2].part, 4);
    EXPECT_EQ(clips[2].speech.text, "");
    EXPECT_EQ(clips[4].file, "effect/quizes/a0107_ko_10.mp3");
    EXPECT_EQ(clips[6].file, "effect/quizes/a0107_ko_12.mp3");
    EXPECT_EQ(clips[6].speech.text, "개");
    EXPECT_EQ(clips[13 + 1].speech.text, "A mouse came. Hello!");
}

TEST_F(Narration, KeepsWhatWasSaidSoThatNothingIsSaidTwice) {
    const auto clips = spokenClipsOf(tale);
    const auto first = recordings.of(clips);
    EXPECT_GT(first[1].length, 500ms);
    EXPECT_NEAR(first[2].length.count(), 3200, 50); // A part without words is a little music.

    const std::string path = std::getenv("PATH");
    ::setenv("PATH", "", 1); // No voice can be started now.
    const auto again = recordings.of(clips);
    ::setenv("PATH", path.c_str(), 1);
    for (std::size_t index = 0; index < clips.size(); ++index)
        EXPECT_EQ(again[index].mp3, first[index].mp3);
}

} // namespace
} // namespace press
