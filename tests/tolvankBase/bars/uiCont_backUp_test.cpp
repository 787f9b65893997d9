/*
 * Drives the older bar through taps on named pictures and checks what it shows, saves and asks of
 * its host. The host is reduced to two callbacks, which append to turns and count reloads, so no
 * page really changes when the bar asks for one. A test therefore calls build() first and then
 * showPage(), which sets the current page and has the bar lay itself out for it. Most checks read
 * the shared context: the saved languages, the reading style and the touch locks.
 */
#include "engine/display/image.h"
#include "tests/support/app/book_shell.h"
#include "tolvankBase/bars/uiCont_backUp.h"

#include <gmock/gmock.h>

namespace tolvank {
namespace {

using enum textData::Language;
using testing::ElementsAre;
using Way = UiCont_backUp::AutoTurnWay;

/// The older bar over a book of twelve pages whose main page is 3, with Korean saved for both languages.
struct OlderBar : testing::Test, tests::BookShell {
    OlderBar() {
        // Index 0 puts the holder beneath what the stage already carries.
        stage.insertAt(0, holder);
        context.settings.put(setting::voice, ko);
        context.settings.put(setting::text, ko);
        context.book.allPage = 12;
    }

    // Fills in the host callbacks after taking the options, so a test passes only what it wants to
    // differ. It must run before showPage(), which uses bar.
    UiCont_backUp& build(UiCont_backUp::Options options = {}) {
        options.host.autoTurn = [this](Way way) { turns.push_back(way); };
        options.host.reLoadPage = [this] { ++reloads; };
        bar = std::make_unique<UiCont_backUp>(context, holder, std::move(options));
        return *bar;
    }
    void showPage(int page) {
        context.book.curPage = page;
        bar->prepare();
    }
    // A chosen language has no effect on its picture, the others carry a tint. The panel must be
    // open, or there is no picture to ask.
    bool lit(std::string_view name) const { return !find(name).as<Image>()->effect; }
    SettingsRecord saved() { return context.settings.read(pictureBookIdentity); }

    Ref<Group> holder = Ref<Group>(stage.add<Group>());
    std::vector<Way> turns;
    int reloads = 0;
    std::unique_ptr<UiCont_backUp> bar;
};

TEST_F(OlderBar, EachKindOfPageShowsItsOwnButtons) {
    build();
    const struct {
        int page;
        ReadStyle style;
        bool info, close, readStyles, record;
    } cases[] = {
        {1, ReadStyle::by, false, false, false, false},       {2, ReadStyle::by, false, true, false, false},
        {3, ReadStyle::by, true, true, true, false},          {4, ReadStyle::by, true, true, false, true},
        {4, ReadStyle::automatic, false, true, false, false},
    };
    // One bar goes through all the rows, so a row also proves that buttons of the row before are
    // gone: from the fourth to the fifth, info and record must vanish.
    for (const auto& c : cases) {
        context.book.readStyle = c.style;
        showPage(c.page);
        EXPECT_EQ(static_cast<bool>(find("ui_info")), c.info) << c.page;
        EXPECT_EQ(static_cast<bool>(find("ui_close")), c.close) << c.page;
        EXPECT_EQ(static_cast<bool>(find("ui_read_by")), c.readStyles) << c.page;
        EXPECT_EQ(static_cast<bool>(find("ui_record_recor")), c.record) << c.page;
    }
}

TEST_F(OlderBar, ThePanelOpensOnTheSavedLanguagesAndOKKeepsThemWithoutATap) {
    build();
    showPage(5);
    tap("ui_info");
    EXPECT_EQ(bar->status(), UiCont_backUp::Status::show_choose_lanSet);
    EXPECT_TRUE(lit("ui_t_ko") && lit("ui_v_ko"));
    EXPECT_FALSE(lit("ui_t_en") || lit("ui_v_en"));
    EXPECT_EQ(find("ui_t_en").as<Image>()->effect, Effect::tint(0.7f)) << "the others are tinted a light grey";
    tap("ui_ok");
    // OK asks for a reload when a choice has changed, not whenever it is tapped.
    EXPECT_EQ(reloads, 0);
    EXPECT_EQ(saved().voice, ko);
    EXPECT_EQ(bar->status(), UiCont_backUp::Status::ready);

    tap("ui_info");
    tap("ui_v_ch");
    EXPECT_TRUE(lit("ui_v_ch") && !lit("ui_v_ko"));
    tap("ui_ok");
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(saved().voice, ch);
    EXPECT_EQ(saved().text, ko);
}

TEST_F(OlderBar, ALanguageThatPictureBooksLackReadsAsEnglishAndStaysSaved) {
    context.settings.put(setting::text, vi);
    build();
    showPage(5);
    tap("ui_info");
    EXPECT_TRUE(lit("ui_t_en") && lit("ui_v_ko"));
    // The panel shows English in place of the saved vi. If OK stored what is shown, vi would be
    // lost; untouched, it counts as no change.
    tap("ui_ok");
    EXPECT_EQ(reloads, 0);
    EXPECT_EQ(saved().text, vi);
}

TEST_F(OlderBar, CancelKeepsNothingAndABlockedChineseRefusesTaps) {
    build({.block_ch = true});
    showPage(5);
    tap("ui_info");
    tap("ui_t_ch");
    EXPECT_EQ(logged("ch is not avail now"), 1);
    EXPECT_TRUE(lit("ui_t_ko"));
    // A blocked language stays in the panel, but almost transparent.
    EXPECT_FLOAT_EQ(find("ui_t_ch")->alpha, 0.1f);
    // An allowed choice this time, so that cancel has something to discard.
    tap("ui_t_en");
    tap("ui_cancel");
    EXPECT_FALSE(find("ui_lan_back"));
    tap("ui_info");
    EXPECT_TRUE(lit("ui_t_ko")) << "the panel opens on what is saved again";
}

TEST_F(OlderBar, TheCloseSetReadsAgainOrGoesToTheBookshelf) {
    build();
    showPage(5);
    tap("ui_close");
    EXPECT_EQ(bar->status(), UiCont_backUp::Status::show_closeSet);
    EXPECT_TRUE(context.book.menuShow_rock);
    tap("ui_readAgain");
    EXPECT_THAT(turns, ElementsAre(Way::back));
    EXPECT_TRUE(bar->coverBack_page);

    showPage(5);
    tap("ui_close");
    tap("ui_goToBookShel");
    // turns is not cleared in between, so the earlier back still stands first.
    EXPECT_THAT(turns, ElementsAre(Way::back, Way::home));
    EXPECT_EQ(context.book.allPage, 1);

    showPage(5);
    // Set by hand, so that the true below can only come from closing the set. The first tap opens
    // it, the second closes it.
    context.book.touchAvail = false;
    tap("ui_close");
    tap("ui_close");
    EXPECT_TRUE(context.book.touchAvail) << "closing the set gives the page back its touches";
    wait(500ms);
    EXPECT_FALSE(context.book.menuShow_rock);
}

TEST_F(OlderBar, CloseDuringAutomaticReadingPausesItsTurnAndReadsAgain) {
    build();
    // An empty action is enough: what counts is whether the timer is still pending.
    context.timerStash.after("autoTurnID", 2s, [] {});
    context.book.readStyle = ReadStyle::automatic;
    showPage(5);
    tap("ui_close");
    EXPECT_EQ(logged("auto is blocked"), 1);
    // Longer than the timer's 2 s. Had it gone on running, it would have fired and no longer be
    // pending.
    wait(3s);
    EXPECT_TRUE(context.timerStash.pending("autoTurnID")) << "paused, not ended";
    EXPECT_EQ(context.book.readStyle, ReadStyle::by);
    EXPECT_THAT(turns, ElementsAre(Way::back));
    EXPECT_FALSE(find("ui_readAgain")) << "the read again closed the set";
}

TEST_F(OlderBar, AReadingStyleRunsAMomentAfterItsReleaseAndOnlyTheLast) {
    build();
    showPage(3);
    tap("ui_read_to");
    tap("ui_read_auto");
    // Neither tap has turned anything yet. After the wait there is a single turn, in the style
    // tapped last.
    EXPECT_THAT(turns, ElementsAre());
    wait(300ms);
    EXPECT_THAT(turns, ElementsAre(Way::next));
    EXPECT_EQ(context.book.readStyle, ReadStyle::automatic);
    EXPECT_TRUE(context.book.autoRead_rock);
}

TEST_F(OlderBar, TheRecordPanelSlidesUpToRecordAndPlayAndDownAgain) {
    build();
    showPage(5);
    EXPECT_FALSE(find("ui_record_close")) << "invisible while idle";
    tap("ui_record_recor");
    wait(500ms);
    EXPECT_EQ(bar->recordPanel().state(), RecordState::recording);
    EXPECT_TRUE(find("emitter_g"));
    EXPECT_TRUE(find("ui_record_stop"));
    // The screen is 800 units high, so a y above that, as at the end of this test, lies below its
    // lower edge.
    EXPECT_LT(locate("ui_record_play").y, 800) << "play came up onto the screen";
    engine.recorder.advance(300ms);
    tap("ui_record_stop");
    tap("ui_record_play");
    EXPECT_EQ(bar->recordPanel().state(), RecordState::recordPlay);
    EXPECT_FALSE(find("emitter_g"));
    // Called while the recording still plays, so closing has to end the playback as well as slide
    // the panel down.
    bar->record_close();
    wait(500ms);
    EXPECT_EQ(bar->recordPanel().state(), RecordState::idle);
    EXPECT_FALSE(find("ui_record_close"));
    EXPECT_GT(locate("ui_record_play").y, 800);
}

} // namespace
} // namespace tolvank
