/*
 * Drives the bar at the foot of a book page by touch: its badge, the language pickers, the reading
 * styles, the dialogs and the strip of recording slots. The host's callbacks only note the pages
 * asked for and count reloads, so a test that wants the bar on another page must call prepare()
 * itself. Settings and context are shared with the bar, which lets a test set a language before
 * makeBar() and read back afterwards what was saved. The waits between steps give the bar's
 * movements time to finish, since hidden or fading parts are not found and take no touches.
 */
#include "tests/support/app/book_shell.h"
#include "tolvankBase/bars/uiCont.h"

#include <gmock/gmock.h>

namespace tolvank {
namespace {

using enum textData::Language;
using testing::ElementsAre;

/// The bar over page 5 of a book of twelve, with Korean saved for both languages.
struct Bar : testing::Test, tests::BookShell {
    Bar() {
        stage.insertAt(0, holder); // Below the dialog, as a host lays it.
        settings.put(setting::voice, ko);
        settings.put(setting::text, ko);
        auto& book = context.book;
        book.curPage = 5;
        book.allPage = 12;
        // The number of recording slots a page offers.
        book.recordAvailHowmany = 3;
        context.back.onKeyEvent_act = [this] { ++leftBook; };
        makeBar();
    }

    void makeBar() {
        // Assigning alone would build the new bar while the old one still exists; the reset makes
        // sure that one bar at a time uses the holder.
        bar.reset();
        bar = std::make_unique<UiCont>(
            context, holder,
            UiCont::Options{
                .pages = {.pagesStartToRead = 4, .pagesStartToAuto = 6, .pagesGotoReadAgain = 3, .addGap = 4},
                .host = {.cleanGo = [this](int page) { shown.push_back(page); }, .reLoadPage = [this] { ++reloads; }}});
        bar->prepare(5);
    }

    void showBar() {
        tap("btn_code");
        wait(300ms);
    }
    /// Presses the picker's button, slides to its option n, and lets go.
    void slideTo(std::string_view button, int option) {
        // Located once, before the press, so that the whole slide is measured from where the
        // button stood.
        const Point at = locate(std::string(button));
        press(at);
        moveTo({at.x, at.y - 20});
        // Options lie a pitch apart above the button. Option 2 ends two pitches and 10 units up; 1
        // is Chinese and 2 is English.
        moveTo({at.x, at.y - PullCont::optionPitch * static_cast<float>(option) - 10});
        release();
        wait(300ms);
    }
    SettingsRecord saved() { return settings.read(pictureBookIdentity); }

    // Refers into the context of the base class, which is built before this member.
    Settings& settings = context.settings;
    Ref<Group> holder = Ref<Group>(stage.add<Group>());
    std::vector<int> shown;
    int reloads = 0;
    int leftBook = 0;
    std::unique_ptr<UiCont> bar;
};

TEST_F(Bar, StartsHiddenAndTheBadgeShowsItOnlyOnATap) {
    EXPECT_FALSE(find("btn_voice")) << "a transparent bar takes no touches";
    drag("btn_code", {53, 753 - 5});
    wait(300ms);
    EXPECT_EQ(bar->upDown(), UiCont::UpDown::down) << "5 units of travel are no tap";
    showBar();
    EXPECT_EQ(bar->upDown(), UiCont::UpDown::up);
    EXPECT_TRUE(find("btn_voice"));
    EXPECT_TRUE(find("pageLabel"));
    showBar();
    EXPECT_EQ(bar->upDown(), UiCont::UpDown::down);
    EXPECT_FALSE(find("pageLabel"));
}

TEST_F(Bar, DocksAtTheTopOrTheBottomTogetherWithTheBadge) {
    showBar();
    // Takes the bar at a spot clear of its buttons and carries it 730 units up.
    drag(Point{950, 760}, Point{950, 30});
    wait(300ms);
    EXPECT_EQ(bar->group_bar()->y, UiCont::dockedY);
    EXPECT_EQ(bar->btn_code_g()->y, UiCont::dockedY);
    // The bar is at the top now, so this drag has to start there.
    drag(Point{950, 60}, Point{950, 790});
    wait(300ms);
    EXPECT_EQ(bar->group_bar()->y, UiCont::restY);
    EXPECT_EQ(bar->btn_code_g()->y, UiCont::restY);
    // Between the two it stays where it is let go.
    drag(Point{950, 760}, Point{950, 460});
    wait(300ms);
    // 460 - 760 = -300: let go between the docks, the bar keeps exactly the distance it was
    // dragged.
    EXPECT_EQ(bar->group_bar()->y, -300);
}

// The groups stand at the origin: a release is measured from the part that was pressed.
TEST_F(Bar, AReadingChoiceCountsWithin400OfItsIcon) {
    // Page 3 is the page that offers the reading styles; the wait lets them come in.
    bar->prepare(3);
    wait(700ms);
    const Point icon = locate("readStyle_2");
    const struct {
        float away;
        std::vector<int> shown;
    } cases[] = {{0, {4}}, {399, {4}}, {401, {}}};
    for (const auto& c : cases) {
        shown.clear();
        // The icon was located once, so each case is measured from the same point. 399 is still
        // accepted and 401 is not.
        drag(icon, {icon.x, icon.y + c.away});
        EXPECT_EQ(shown, c.shown) << c.away;
    }
    // Set by the two accepted releases; the refused one did not change it.
    EXPECT_EQ(context.book.readStyle, ReadStyle::to);
    EXPECT_EQ(logged("touchGap : 401"), 1);
    // With addGap 4, page 4 leaves this at 0, while the automatic start on page 6 sets it to 6.
    EXPECT_EQ(bar->jumpPageAdd, 0) << "page 4 is not beyond the gap";
}

// In every language, and while a pressed icon bounces, a reading style's name and the paper behind it stand clear of
// its icon and on the screen.
TEST_F(Bar, TheReadingStylesNamesStandClearOfTheirIconsInEveryLanguage) {
    for (const auto language : {ch, en, ko}) {
        SCOPED_TRACE(code(language));
        settings.put(setting::text, language);
        // The language is saved first and the bar built afterwards, so its labels are made in that
        // language.
        makeBar();
        bar->prepare(3);
        wait(700ms);
        for (int k = 1; k <= 3; ++k) {
            const Box icon = find(fmt::format("readStyle_{}", k))->contentBounds();
            const Box name = find(fmt::format("readStyle_name_{}", k))->contentBounds();
            const Box plate = find(fmt::format("readStyle_plate_{}", k))->contentBounds();
            // Allows for an icon that grows by a tenth about its centre: one 200 wide reaches 10
            // further to the right.
            const float bounced = icon.right + icon.width() * 0.05f;
            EXPECT_GT(plate.left, bounced) << k;
            // Joining the two boxes gives the plate again only if no part of the name sticks out
            // of it.
            EXPECT_EQ(plate.joined(name), plate) << k << ": the name lies on its plate";
            EXPECT_LT(plate.right, W) << k;
            EXPECT_NEAR(name.centre().y, icon.centre().y, 3) << k;
        }
    }
}

TEST_F(Bar, AutoPlayShowsTheBarWithoutItsPickersAndReadAgainGivesThemBack) {
    bar->prepare(3);
    wait(700ms);
    tap("readStyle_3");
    wait(300ms);
    EXPECT_THAT(shown, ElementsAre(6));
    EXPECT_EQ(bar->jumpPageAdd, 6);
    EXPECT_TRUE(context.book.autoRead_rock);
    EXPECT_EQ(bar->upDown(), UiCont::UpDown::up);
    EXPECT_FALSE(find("btn_voice"));
    EXPECT_FALSE(find("btn_rec"));

    // The host callback only noted page 6, so the bar is told here that it has arrived there.
    bar->prepare(6);
    tap("btn_init");
    EXPECT_THAT(shown, ElementsAre(6, 3));
    EXPECT_EQ(context.book.readStyle, ReadStyle::by);
    // Reading again also undoes the lock that automatic play had set; otherwise the pickers would
    // be back but the page still locked.
    EXPECT_FALSE(context.book.autoRead_rock);
    EXPECT_TRUE(find("btn_voice"));
    tap("btn_list");
    EXPECT_THAT(shown, ElementsAre(6, 3, 1));
    EXPECT_TRUE(bar->towardHome && bar->haveAddGap);
    // Page 1 is not beyond the gap, so the 6 from the automatic start is cleared.
    EXPECT_EQ(bar->jumpPageAdd, 0);
}

TEST_F(Bar, AutoPlayClosesAnOpenStripWithItsButton) {
    // Opened on page 5 and left open, so that automatic play finds a strip to close.
    showBar();
    tap("btn_rec");
    bar->prepare(3);
    wait(700ms);
    tap("readStyle_3");
    wait(300ms);
    EXPECT_FALSE(bar->recorderStripShows());
    EXPECT_FALSE(find("recin_1"));
}

TEST_F(Bar, PickersStartOnTheSavedLanguageAndSaveASlideChoice) {
    showBar();
    // The suffixes run crosswise. The voice button shows push_ko and opens options such as
    // lan_ko_2; the text button shows push_ko_2 and opens lan_ko.
    EXPECT_TRUE(find("push_ko"));
    EXPECT_FALSE(find("push_en"));
    EXPECT_TRUE(find("push_ko_2"));

    slideTo("btn_voice", 2);
    EXPECT_EQ(saved().voice, en);
    EXPECT_EQ(reloads, 1);
    EXPECT_TRUE(find("push_en"));
    EXPECT_FALSE(find("push_ko"));
    EXPECT_FALSE(find("lan_en_2")) << "the options close again";

    slideTo("btn_voice", 2);
    // Choosing the current language again must not cost a rebuild of the page.
    EXPECT_EQ(reloads, 1) << "the language already chosen";
    tap("btn_voice"); // a quick tap goes back to Korean
    EXPECT_EQ(saved().voice, ko);
    EXPECT_EQ(reloads, 2);

    slideTo("btn_text", 1);
    EXPECT_EQ(saved().text, ch);
    EXPECT_EQ(saved().voice, ko);
    // The styles appear on page 3 only, so the bar is prepared for it to see the new labels.
    bar->prepare(3);
    wait(700ms);
    EXPECT_EQ(find("readStyle_name_1").as<Text>()->text, "我来读") << "the choices are labelled in the text language";
}

TEST_F(Bar, ALanguageThatPictureBooksLackReadsAsEnglishAndStaysSaved) {
    settings.put(setting::voice, vi);
    makeBar();
    showBar();
    EXPECT_TRUE(find("push_en"));
    EXPECT_FALSE(find("push_ko"));
    slideTo("btn_voice", 2);
    // The saved vi is shown as English, so a slide to English is no change and vi stays saved.
    // Only a different choice, as Chinese below, replaces it.
    EXPECT_EQ(reloads, 0) << "English is the current choice";
    EXPECT_EQ(saved().voice, vi);
    slideTo("btn_voice", 1);
    EXPECT_EQ(saved().voice, ch);
}

TEST_F(Bar, OnPageOneAChoiceIsSavedButNothingIsBuiltAgain) {
    context.book.curPage = 1;
    bar->prepare(1);
    showBar();
    EXPECT_FALSE(find("pageLabel")) << "page 1 shows no labels";
    EXPECT_FALSE(find("btn_init"));
    // Chooses what is already saved; the next slide makes a real change and still asks for no
    // reload.
    slideTo("btn_text", 3);
    EXPECT_EQ(reloads, 0);
    EXPECT_EQ(saved().text, ko);
    slideTo("btn_text", 2);
    EXPECT_EQ(saved().text, en);
    EXPECT_EQ(reloads, 0);
}

TEST_F(Bar, DockedAtTheTopThePickersOpenDownwards) {
    showBar();
    drag(Point{950, 760}, Point{950, 30});
    wait(300ms);
    const Point at = locate("btn_voice");
    press(at);
    // The mirror image of slideTo(): one pitch and 10 units down reaches option 1, Chinese.
    moveTo({at.x, at.y + PullCont::optionPitch + 10});
    // The options need a moment to move out from under the button before their place means
    // anything.
    wait(100ms);
    EXPECT_GT(locate("lan_ch_2").y, at.y) << "Chinese opens below the button";
    release();
    wait(300ms);
    EXPECT_EQ(saved().voice, ch);
}

TEST_F(Bar, HoldingAPickerOpensItAndLettingGoThereChangesNothing) {
    showBar();
    press("btn_text");
    // Long enough to count as holding. A quick tap would have changed the language instead.
    wait(600ms);
    EXPECT_TRUE(find("lan_ko"));
    EXPECT_TRUE(find("btn_effect_2"));
    release();
    wait(300ms);
    EXPECT_FALSE(find("lan_ko"));
    EXPECT_FALSE(find("btn_effect_2"));
    EXPECT_EQ(saved().text, ko);
    EXPECT_EQ(reloads, 0);
}

TEST_F(Bar, TheDialogsCloseOnCancelAndOnOK) {
    showBar();
    tap("btn_exit");
    wait(800ms);
    tap("pop_cancel");
    wait(400ms);
    EXPECT_FALSE(context.pop.showing());
    EXPECT_EQ(leftBook, 0);
    // Calls what the Back key would. While the dialog was up that was not the page's own action,
    // so the count proves it was put back.
    context.back.app_leave_toMain();
    EXPECT_EQ(leftBook, 1) << "Back is the page's again";

    tap("btn_exit");
    wait(800ms);
    tap("pop_ok");
    EXPECT_FALSE(context.pop.showing());
    // The count goes from 1 to 2, so OK left the book exactly once.
    EXPECT_EQ(leftBook, 2) << "leaving works although the dialog held Back";

    // The book itself asks for its closing dialog, without a button of the bar.
    context.book.ui.close_cont();
    wait(800ms);
    tap("pop_ok");
    EXPECT_FALSE(context.pop.showing());
    EXPECT_THAT(shown, ElementsAre(3)) << "the end of the book leads to reading it again";
}

TEST_F(Bar, TheStripSwapsThePickersForTheSlotsThatRecordAndPlay) {
    showBar();
    tap("btn_rec");
    wait(300ms);
    EXPECT_TRUE(bar->recorderStripShows());
    EXPECT_FALSE(find("btn_voice"));
    // Page 5 has one saved entry for each of its three slots.
    EXPECT_EQ(saved().tapes[5].size(), 3U);
    tap("recin_2");
    EXPECT_EQ(bar->slots().slot(2).tape_status, TapeStatus::nowRecording);
    EXPECT_TRUE(find("recIn_ko")) << "the flag of the voice shows while it records";
    // Recorded time passes only here; the playback that follows runs on the waits and lasts about
    // 400 ms, within the 1 s allowed.
    engine.recorder.advance(400ms);
    tap("recin_2");
    EXPECT_TRUE(find("recIn_play"));
    tap("recin_2");
    EXPECT_EQ(playing(rec_channel), "t_5_2.wav");
    EXPECT_TRUE(find("recIn_stop"));
    EXPECT_TRUE(waitUntil([&] { return static_cast<bool>(find("recIn_play")); }, 1s))
        << "the play mark is back when it has played";

    // Closing the strip stops a playback; the slots fade and take no touches.
    tap("recin_2");
    // The tap before has started the playback again, so there is one to stop.
    tap("btn_rec");
    wait(300ms);
    EXPECT_EQ(playing(rec_channel), "");
    EXPECT_FALSE(find("recin_2"));
    EXPECT_TRUE(find("btn_voice"));
}

TEST_F(Bar, ARecordingGoesOnUnderTheClosedStripUntilReadAgainSavesIt) {
    showBar();
    tap("btn_rec");
    wait(300ms);
    tap("recin_3");
    // Closes the strip while slot 3 records. Unlike a playback, a recording is not stopped by
    // this.
    tap("btn_rec");
    wait(300ms);
    engine.recorder.advance(300ms);
    EXPECT_EQ(bar->slots().slot(3).tape_status, TapeStatus::nowRecording);
    // The tap that leads to reading again ends the recording and saves it with the voice language;
    // slot 3 is entry 2.
    tap("btn_init");
    EXPECT_EQ(saved().tapes[5].at(2), ko);
    tap("btn_rec");
    wait(300ms);
    EXPECT_EQ(bar->slots().slot(3).tape_status, TapeStatus::waitToPlay);
}

TEST_F(Bar, ALongPressOnASlotAsksBeforeItForgetsTheRecording) {
    showBar();
    tap("btn_rec");
    wait(300ms);
    tap("recin_1");
    engine.recorder.advance(200ms);
    tap("recin_1");
    // Holds a slot that has a recording. If the release counted as a tap, the slot would be
    // playing instead of waiting to play.
    press("recin_1");
    wait(600ms);
    release();
    wait(800ms);
    EXPECT_TRUE(context.pop.showing());
    EXPECT_EQ(bar->slots().slot(1).tape_status, TapeStatus::waitToPlay) << "the release was no tap";
    tap("pop_cancel");
    wait(400ms);
    EXPECT_EQ(bar->slots().slot(1).tape_status, TapeStatus::waitToPlay);

    // The same hold again, as cancelling must leave the recording there to be asked about once
    // more.
    press("recin_1");
    wait(600ms);
    release();
    wait(800ms);
    tap("pop_ok");
    EXPECT_FALSE(context.pop.showing());
    EXPECT_EQ(bar->slots().slot(1).tape_status, TapeStatus::waitToRecord);
    // The entry is emptied but keeps its place, so the numbers of the other slots do not shift.
    EXPECT_EQ(saved().tapes[5][0], std::nullopt);
    EXPECT_TRUE(find("recIn_rec_2"));
}

} // namespace
} // namespace tolvank
