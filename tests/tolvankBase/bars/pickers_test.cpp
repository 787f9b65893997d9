/*
 * Checks the two ways of choosing a book's languages: PullCont, a button worked by sliding or by
 * quick taps, and LanSet, a panel with separate text and voice choices. PullCont is driven as a
 * finger would drive it, by press, slide and release, and release returns a language only when the
 * choice changed. LanSet is opened on a pair, tapped, and then asked through ok_cont whether the
 * book must reload. The fixture supplies real settings in a sandbox where both languages are
 * Korean.
 */
#include "tests/support/sandbox.h"
#include "tolvankBase/bars/lanSet.h"
#include "tolvankBase/bars/pull_cont.h"

#include <gmock/gmock.h>

namespace tolvank {
namespace {

using enum textData::Language;
using testing::ElementsAre;

// The finger's height above the button that lands on option 1, 2 or 3.
constexpr float onOption(int n) {
    return PullCont::optionPitch * static_cast<float>(n) + 10;
}

struct Pickers : testing::Test, tests::Sandbox {
    /// Device language "ko" saves Korean as the voice; the text is saved as Korean too.
    Pickers() { settings.put(setting::text, Language::ko); }

    Settings settings{files, log, "ko"};
};

std::optional<Language> slideTo(PullCont& picker, int option, float lift = 0) {
    picker.press(lift);
    picker.slide(onOption(option));
    return picker.release();
}

// With no slide between press and release, the result comes from the history of earlier slides.
std::optional<Language> quickTap(PullCont& picker) {
    picker.press(0);
    return picker.release();
}

TEST_F(Pickers, StartFromTheSavedLanguage) {
    const auto saved = readBookLanguages(settings);
    PullCont voice{saved.voice};
    EXPECT_EQ(voice.pushNum_before(), ko);
    // Choosing English is a change, and choosing Korean again is none.
    EXPECT_EQ(slideTo(voice, 2), en);
    EXPECT_EQ(slideTo(voice, 3), ko);
    EXPECT_EQ(slideTo(voice, 3), std::nullopt);
}

TEST_F(Pickers, StartFromEnglishWhenNothingOrAnotherLanguageIsSaved) {
    EXPECT_EQ(PullCont{std::nullopt}.pushNum_before(), en);
    EXPECT_EQ(PullCont{vi}.pushNum_before(), en);
    // Vietnamese is not among the options, so the picker stands on English and choosing English
    // counts as no change.
    PullCont text{vi};
    EXPECT_EQ(slideTo(text, 2), std::nullopt);
}

TEST(PullContSlide, PicksByTheFingersHeightOnTheOpeningSide) {
    struct Case {
        const char* what;
        float lift;
        std::vector<float> moves;
        std::optional<Language> chosen;
    };
    // Moves are heights relative to the button, negative below it. A lift of 702 stands for a
    // button docked at the top, where the strip opens downward and only negative heights count. In
    // the first case the finger ends at 20, on the button, and the last option it reached, ko,
    // still holds.
    const std::vector<Case> cases{
        {"an option, then back onto the button", 0, {onOption(1), onOption(3), 20}, ko},
        {"beyond the third keeps the third", 0, {onOption(3), onOption(7)}, ko},
        {"below the button does not count when opening up", 0, {-onOption(1)}, std::nullopt},
        {"docked at the top, the options open below", 702, {-onOption(1)}, ch},
        {"docked at the top, sliding upward picks nothing", 702, {onOption(3)}, std::nullopt},
        {"within the button's own height picks nothing", 0, {40}, std::nullopt},
    };
    for (const auto& c : cases) {
        PullCont picker{en};
        picker.press(c.lift);
        for (float d : c.moves)
            picker.slide(d);
        EXPECT_EQ(picker.release(), c.chosen) << c.what;
    }
}

TEST(PullContSlide, HoldingWithoutSlidingChangesNothing) {
    PullCont picker{en};
    picker.press(0);
    picker.open();
    // The long push is recognised, yet release must neither report a language nor take the hold
    // for a quick tap.
    EXPECT_TRUE(picker.longPush());
    EXPECT_EQ(picker.release(), std::nullopt);
    EXPECT_FALSE(picker.swipeActivated());
    EXPECT_EQ(picker.pushNum_before(), en);
}

TEST(PullContQuickTap, GoesBackAndForthBetweenTheLastTwoSlideChoices) {
    PullCont picker{en};
    EXPECT_EQ(quickTap(picker), std::nullopt); // nothing chosen by sliding yet
    // A tap before any slide must not be counted, or the first tap after the slide would give ko,
    // the current language, instead of en.
    EXPECT_EQ(picker.history().count, 0);
    EXPECT_EQ(slideTo(picker, 3), ko);
    EXPECT_THAT(picker.history().list, ElementsAre(en, ko));
    EXPECT_EQ(quickTap(picker), en);
    EXPECT_EQ(quickTap(picker), ko);
    EXPECT_EQ(quickTap(picker), en);
    // Quick taps leave the pair as the slide left it.
    EXPECT_THAT(picker.history().list, ElementsAre(en, ko));
}

// The tap count runs on across slides: odd counts give the entry before the last, even counts the
// last. The slide to Korean leaves the count at 1, so the next tap is number 2 and lands on the
// language already chosen; number 3 then gives English.
TEST(PullContQuickTap, AnOddCountBeforeASlideShiftsTheNextTaps) {
    PullCont picker{en};
    EXPECT_EQ(slideTo(picker, 1), ch);
    EXPECT_EQ(quickTap(picker), en); // count 1
    EXPECT_EQ(slideTo(picker, 3), ko);
    EXPECT_THAT(picker.history().list, ElementsAre(en, en, ko));
    EXPECT_EQ(quickTap(picker), std::nullopt); // count 2 gives the last entry, the current Korean
    EXPECT_EQ(quickTap(picker), en);
}

TEST_F(Pickers, OlderPanelOpensOnTheSavedPair) {
    LanSet panel{log, false};
    panel.open(readBookLanguages(settings));
    EXPECT_EQ(panel.waitToWrite_textVoice().text, ko);
    EXPECT_EQ(panel.waitToWrite_textVoice().voice, ko);
    // OK without a tap keeps the saved Korean.
    EXPECT_FALSE(panel.ok_cont(readBookLanguages(settings), 5));
    // The panel only holds the choice. The saved pair is still Korean at both calls below, so the
    // page number alone makes their answers differ.
    panel.voice_on(en);
    EXPECT_TRUE(panel.ok_cont(readBookLanguages(settings), 5));
    EXPECT_FALSE(panel.ok_cont(readBookLanguages(settings), 1)) << "page 1 never reloads";
}

TEST_F(Pickers, OlderPanelRefusesChineseWhenTheBookBlocksIt) {
    LanSet panel{log, true};
    panel.open({en, ko});
    panel.text_on(ch);
    panel.voice_on(ch);
    EXPECT_EQ(panel.waitToWrite_textVoice().text, en);
    EXPECT_EQ(panel.waitToWrite_textVoice().voice, ko);
    // One line for the text and one for the voice. A refused tap leaves the earlier choice
    // standing, and the panel still takes Korean afterwards.
    EXPECT_EQ(logged("ch is not avail now"), 2);
    panel.text_on(ko);
    EXPECT_EQ(panel.waitToWrite_textVoice().text, ko);
}

} // namespace
} // namespace tolvank
