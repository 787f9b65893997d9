/*
 * Opens and closes the language strip by taps, in its shelf and reader layouts, and reads back
 * which flags stand in the slots. The chooser's state and its delayed reset after a closing run
 * apart from each other, so the timing of the taps matters as much as their order.
 */
#include "tests/support/app/test_app.h"
#include "tolvankBase/services/lan_choose.h"

namespace tolvank {
namespace {

struct Chooser : testing::Test, tests::TestShell {
    Chooser() : TestShell({.language = "ko"}) {}

    /// The numbers of the flags that show in the slots, from the far end.
    std::string strip(const LanChoose::Layout& layout) {
        // Lets movements and the delayed reset finish, so that flags are looked for where they
        // come to rest. An empty result means that no flag stands in a slot.
        wait(600ms);
        std::string numbers;
        for (const Point slot : layout.slots)
            for (const char number : {'1', '2', '3', '4'})
                if (const auto flag = find(std::string("lan_") + number); flag && distance(locate(flag), slot) < 0.1f)
                    numbers += number;
        return numbers;
    }

    int called = 0;
    std::function<void()> note = [this] { ++called; };
};

TEST_F(Chooser, SavesTheLanguageAndHasThePageReloaded) {
    const LanChoose chooser(context, stage, LanChoose::onShelf, Language::ko, {.go_reLoad = note});
    EXPECT_EQ(strip(LanChoose::onShelf), "");
    for (const char* wanted : {"423", "", "423"}) {
        tap({1112, 73});
        EXPECT_EQ(strip(LanChoose::onShelf), wanted);
    }
    tap("lan_3");
    EXPECT_EQ(context.settings.read().voice, Language::vi);
    EXPECT_EQ(called, 1);
    // A choice on the shelf leaves the strip as it was; bringing up the page anew is left to the
    // callback.
    EXPECT_EQ(strip(LanChoose::onShelf), "423");
}

TEST_F(Chooser, InTheReaderRestartsAfterEveryClosingAndReordersItsFlags) {
    const LanChoose chooser(context, stage, LanChoose::inReader, Language::ko, {.restartNarration = note});
    tap("lanChoosed_1");
    EXPECT_EQ(strip(LanChoose::inReader), "423");
    tap("lanChoosed_1");
    // The restart comes 300 ms after the closing tap: not yet at 299, and there one millisecond
    // later.
    wait(299ms);
    EXPECT_EQ(called, 0);
    wait(1ms);
    EXPECT_EQ(called, 1);

    tap("lanChoosed_1");
    // The closing has changed the order from 423 to 234, which holds from the next opening on.
    EXPECT_EQ(strip(LanChoose::inReader), "234");
    tap("lan_2");
    EXPECT_EQ(strip(LanChoose::inReader), "");
    // strip has waited 600 ms, past the delay of 300, so the restart after this choice has already
    // been counted.
    EXPECT_EQ(called, 2);
    EXPECT_FALSE(find("lanChoosed_1"));
    tap("lanChoosed_2");
    EXPECT_EQ(strip(LanChoose::inReader), "134");
}

// The reset that follows a closing still puts the strip away, and the chooser goes on from its state: open.
TEST_F(Chooser, AStripOpenedAgainTooSoonIsPutAwayAllTheSame) {
    for (const auto* layout : {&LanChoose::onShelf, &LanChoose::inReader}) {
        const bool inReader = layout == &LanChoose::inReader;
        const auto layer = stage.add<Group>();
        const LanChoose chooser(context, layer, *layout, Language::ko,
                                inReader ? LanChoose::Callbacks{.restartNarration = note}
                                         : LanChoose::Callbacks{.go_reLoad = note});
        const Point chosen = layout->slots.back();
        tap(chosen);
        strip(*layout);
        tap(chosen);
        wait(100ms);
        // This tap comes 100 ms after the closing one, before the reset at 300 ms, and sets the
        // state to open again.
        tap(chosen);
        // The first strip is empty because the late reset put it away while the state was open.
        // The next tap therefore closes, which shows nothing either, and only the one after it
        // opens the strip, reordered in the reader alone.
        for (const char* wanted : {"", "", inReader ? "234" : "423"}) {
            EXPECT_EQ(strip(*layout), wanted) << inReader;
            EXPECT_EQ(static_cast<bool>(find("lan_back")), !std::string(wanted).empty()) << inReader;
            tap(chosen);
        }
        // The last round ended with a closing tap, so its reset is given time to run before the
        // layer is removed.
        wait(1s);
        layer->removeSelf();
    }
}

} // namespace
} // namespace tolvank
