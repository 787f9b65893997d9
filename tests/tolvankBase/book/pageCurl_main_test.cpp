/*
 * Turns the pages of a small book by dragging and checks both what the engine reports and which
 * colours are on the screen. build() makes the engine from the options and goes to a page, so
 * options have to be changed before it, while the hooks the engine itself puts into the book, such
 * as autoTurn, can only be replaced after it. A drag passes through the engine's checks, then
 * slides the page on a timer, and ends in show(), which sets the current page. The turnStarted and
 * turnEnded callbacks note the same course in signals.
 */
#include "engine/display/scenes.h"
#include "tests/support/app/book_shell.h"
#include "tests/tolvankBase/book/curl_resources.h"
#include "textData/file_names.h"
#include "tolvankBase/book/pageCurl_main.h"

#include <gmock/gmock.h>

namespace tolvank {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using tests::IsColor;
using tests::Place;
using tests::Rgb;

// A book of ten pages, each picture a plain colour of its own, stacked as the engine asks.
struct PageTurn : testing::Test, tests::BookShell {
    // The sum of the three channels, from 0 to 765, for comparing light and shade without regard
    // to hue.
    static int brightness(Rgb rgb) { return (rgb >> 16 & 0xff) + (rgb >> 8 & 0xff) + (rgb & 0xff); }
    // Page 3 gives 0x503030 and page 11 gives 0xd0b0b0: no channel overflows, and the red share
    // keeps the pages from being plain greys.
    static constexpr Rgb pageColor(int page) { return static_cast<Rgb>(0x101010 * page + 0x200000); }
    /// The back of that page's sheet: its paper, with the page's colour faintly through it.
    static Rgb backOf(int page) { return withEffect(0xff000000 | pageColor(page), pageBackThrough) & 0xffffff; }

    Ref<Group> layer(std::string name) { return named(std::move(name), stage.add<Group>()); }
    // Members are built in the order declared, so back is added first and arrows last. The options
    // below take these layers and must come after them.
    Ref<Group> back = layer("back"), masked = layer("masked"), face = layer("face"), curl = layer("curl"),
               guide = layer("guide"), arrows = layer("arrows");
    Ref<Group> front = masked->add<Group>();
    std::vector<int> shown;
    std::vector<std::string> signals;
    PageTurnOptions options{
        .layers = {.curl = curl,
                   .masked = masked,
                   .backFace = face,
                   .front = front,
                   .back = back,
                   .hideOnDrag = guide,
                   .hint = arrows},
        .pageMoves = {},
        .show =
            [this](int page) {
                context.book.curPage = page;
                shown.push_back(page);
            },
        .firstPage = 2,
        .turnStarted =
            [this](TurnWay way, int to) {
                signals.push_back(fmt::format("{} {}", way == TurnWay::next ? "next" : "prev", to));
            },
        .turnEnded = [this](int page) { signals.push_back(fmt::format("ended {}", page)); },
    };
    // Empty until build(), so a test can still change the options, and can end the engine's life
    // early.
    std::optional<PageCurlMain> turner;

    PageTurn() {
        // One picture more than the book has pages: page 11 has to be refused for its number, not
        // for want of a picture.
        for (int page = 1; page <= 11; ++page)
            writePng(File{fmt::format("images/p{}_pagein.png", page)}, {64, 40}, Color::hex(pageColor(page)));
        tests::writeCurlResources(*this);
        context.book.allPage = 10;
        for (int page = 1; page <= 11; ++page)
            options.pageMoves[page] = {};
    }
    void build(int page = 3) {
        // Destroys an engine from an earlier build() before it makes the new one.
        turner.emplace(context, options);
        turner->goTo(page);
        // Forgets the pages shown on the way to the start, so shown lists only what the test
        // causes.
        shown.clear();
    }
    // A drag of that many px across the middle, a frame a step, then the release.
    void swipe(float travel, int steps = 6) {
        // Several small moves, because the engine needs more than one to find the way of the drag.
        // A travel of -30 in six steps moves 5 px a frame.
        press(Place{640, 400});
        for (int i = 1; i <= steps; ++i) {
            wait(frameTime);
            moveTo(Place{640 + travel * static_cast<float>(i) / static_cast<float>(steps), 400});
        }
        release();
    }
};

TEST_F(PageTurn, ALongLeftwardDragSlidesThePageOverAndShowsTheNext) {
    build(3);
    EXPECT_THAT(pixel(1200, 400), IsColor(pageColor(3)));
    swipe(-30);
    EXPECT_FALSE(context.book.touchAvail) << "no touch while the page turns";
    EXPECT_THAT(turner->offset(), FloatNear(-30, 0.01));
    wait(10ms);
    EXPECT_THAT(turner->offset(), FloatNear(-36, 0.01)) << "6 px a tick";
    // Some 610 ms of sliding at 6 px per 10 ms bring the offset from -30 to about -396. On a
    // screen 1280 wide the fold is then near 884 and the far edge of the turned part near 488.
    wait(600ms);
    // Halfway over: the fold stands at W + offset, page 4 shows beyond it and the page's underside before it.
    const float fold = W + turner->offset(), edge = W + 2 * turner->offset();
    EXPECT_THAT(pixel(fold + 100, 400), IsColor(pageColor(4))) << "the page below";
    EXPECT_LT(brightness(pixel(fold + 8, 400)), brightness(pageColor(4)) - 40) << "in the lifted page's shadow";
    EXPECT_THAT(pixel(edge + 20, 400), IsColor(backOf(3), 8)) << "the underside, the back of page 3's sheet";
    EXPECT_LT(brightness(pixel(fold - 4, 400)), brightness(pixel(fold - 100, 400)) - 20) << "and shaded at the fold";
    EXPECT_THAT(pixel(edge - 20, 400), IsColor(pageColor(3))) << "the turning page itself";
    wait(2s);
    EXPECT_THAT(shown, ElementsAre(4));
    EXPECT_TRUE(context.book.touchAvail);
    EXPECT_FALSE(turner->sliding());
    EXPECT_THAT(signals, ElementsAre("next 4", "ended 4"));
    EXPECT_THAT(pixel(100, 400), IsColor(pageColor(4)));
    EXPECT_THAT(pixel(1200, 400), IsColor(pageColor(4))) << "the turned page lies flat, nothing of the curl left";
    EXPECT_FALSE(curl->isVisible);
    // The page that was left, which tells later checks from which side page 4 was entered.
    EXPECT_EQ(context.navigation.whereFrom, 3);
}

TEST_F(PageTurn, TheSlidingPageMovesAsFarInEveryFrame) {
    build(3);
    swipe(-40);
    wait(50ms);
    float drawn = masked->x; // the layer of the front page goes with the fold
    for (int frame = 0; frame < 30; ++frame) {
        wait(frameTime);
        // 0.6 px a millisecond over a frame of 16 ms is 9.6 px. Moving by whole ticks of 10 ms
        // would give 6 or 12, so the position has to follow the time within a tick.
        EXPECT_THAT(drawn - masked->x, FloatNear(0.6f * 16, 0.05)) << "frame " << frame;
        drawn = masked->x;
    }
}

TEST_F(PageTurn, PagesMayBeBuiltByTheBookItself) {
    std::vector<int> built;
    options.makePage = [&](Group& into, int page) {
        built.push_back(page);
        // Flipping the blue bits sets a built page apart from its picture: page 3 is 0x5030cf here
        // and 0x503030 in the file.
        into.add<Rect>(wholeScreen, Color::hex(pageColor(page) ^ 0x0000ff));
    };
    build(3);
    // Pages are built in pairs, the next before the page itself: 4 and 3 for page 3, later 5 and 4
    // once the turn has reached page 4.
    EXPECT_THAT(built, ElementsAre(2, 1, 4, 3));
    EXPECT_THAT(pixel(640, 400), IsColor(pageColor(3) ^ 0x0000ff));
    swipe(-40);
    wait(500ms);
    EXPECT_THAT(pixel(1270, 400), IsColor(pageColor(4) ^ 0x0000ff, 12)) << "the next page shows under the turning one";
    wait(2s);
    EXPECT_THAT(built, ElementsAre(2, 1, 4, 3, 5, 4));
    EXPECT_THAT(pixel(640, 400), IsColor(pageColor(4) ^ 0x0000ff));
    EXPECT_EQ(back->memberCount(), 2u) << "the page and the touch area, nothing left over";
}

TEST_F(PageTurn, ARightwardDragBringsThePageBeforeBackOverThisOne) {
    build(5);
    swipe(40);
    EXPECT_THAT(signals, ElementsAre("prev 4"));
    wait(500ms);
    // The underside lies between W + 2 * offset and W + offset, as in a forward turn. On a screen
    // 1280 wide it covers x 20 until the offset has risen past -630; from then on the page's front
    // is there.
    EXPECT_THAT(pixel(20, 400), IsColor(backOf(4), 8)) << "page 4's underside comes back from the left";
    wait(600ms);
    EXPECT_THAT(pixel(20, 400), IsColor(pageColor(4))) << "then page 4 itself";
    EXPECT_THAT(pixel(1260, 400), IsColor(pageColor(5)));
    wait(2s);
    EXPECT_THAT(shown, ElementsAre(4));
    EXPECT_THAT(pixel(1200, 400), IsColor(pageColor(4)));
    EXPECT_TRUE(context.book.touchAvail);
    // And the next forward turn leads from page 4 to page 5 again.
    wait(1s);
    // The pause before this keeps the drag clear of the one-second rule for touches.
    swipe(-40);
    wait(3s);
    EXPECT_THAT(shown, ElementsAre(4, 5));
}

TEST_F(PageTurn, ShortAndRefusedReleasesLeaveThePageWhereItIs) {
    build(3);
    // Stays under the 25 px at which a release starts to count.
    swipe(-20);
    EXPECT_THAT(shown, ElementsAre(3, 3)) << "shown again, twice, for a very short move";
    EXPECT_TRUE(context.book.touchAvail);
    EXPECT_TRUE(arrows->isVisible);
    EXPECT_FALSE(guide->isVisible) << "the first drag hides it for good";

    // Exactly 25 px before the page has ever turned: it springs back, 0.6 px a tick, and nothing turns.
    shown.clear();
    wait(2s);
    swipe(-25);
    EXPECT_THAT(shown, ElementsAre(3));
    EXPECT_EQ(turner->slideMode(), SlideMode::returning);
    wait(10ms);
    // -25 + 0.6 = -24.4. At that pace the way back takes about 420 ms, within the second allowed
    // below.
    EXPECT_THAT(turner->offset(), FloatNear(-24.4, 0.01));
    EXPECT_FALSE(context.book.touchAvail);
    ASSERT_TRUE(waitUntil([&] { return context.book.touchAvail; }, 1s));
    // Still the one call made at the release: springing back does not show the page again.
    EXPECT_THAT(shown, ElementsAre(3));
    EXPECT_TRUE(signals.empty());

    // The book's first page does not turn back, however far.
    build(2);
    wait(2s);
    swipe(300);
    EXPECT_EQ(logged("pageCurl_auto_check : this is first page"), 1);
    EXPECT_TRUE(context.book.touchAvail);
    wait(1s);
    EXPECT_TRUE(shown.empty());
}

TEST_F(PageTurn, OnTheLastPageAForwardReleaseAsksToEndTheBook) {
    int prompts = 0;
    context.book.ui.close_cont = [&] { ++prompts; };
    // Page 10 is the last by allPage, although a picture for page 11 exists.
    build(10);
    swipe(-60);
    EXPECT_EQ(prompts, 1);
    EXPECT_FALSE(context.book.touchAvail) << "the prompt's own buttons lead on";
    wait(3s);
    EXPECT_TRUE(shown.empty());
}

TEST_F(PageTurn, TouchesAreRefusedWhileLockedAndWithinASecondOfTheLast) {
    build(3);
    context.book.autoRead_rock = true;
    swipe(-60);
    // At least once, since a drag consists of many touch events and the lock may refuse several.
    EXPECT_GE(logged("auto read / rock touch"), 1);
    context.book.autoRead_rock = false;
    // Ensures that the next drag is judged by its length alone, not by how soon it follows the
    // locked one.
    wait(2s);
    swipe(-20); // accepted, too short
    ASSERT_THAT(shown, ElementsAre(3, 3));
    swipe(-60); // 100 ms later
    EXPECT_EQ(logged("cannot touch this button now"), 1);
    wait(3s);
    EXPECT_THAT(shown, ElementsAre(3, 3)) << "the refused drag turned nothing";
}

TEST_F(PageTurn, ADragThatTurnsBackEndsAtOnceAsIfReleased) {
    build(3);
    press(Place{640, 400});
    // Goes down to 550, which is -90, and turns at 560. That move already ends the drag at -80, so
    // the last two moves and the real release have no further effect.
    for (float x : {620.f, 600.f, 580.f, 560.f, 550.f, 560.f, 570.f, 580.f}) {
        wait(frameTime);
        moveTo(Place{x, 400});
    }
    EXPECT_EQ(logged("reverse found!"), 1);
    EXPECT_TRUE(turner->sliding()) << "released at -80: the page turns";
    release();
    wait(3s);
    EXPECT_THAT(shown, ElementsAre(4));
}

TEST_F(PageTurn, AReleaseBeforeAnyWayWasFoundSlidesNowhere) {
    build(3);
    press(Place{640, 400});
    wait(frameTime);
    // At -140 this is far enough for a turn, so it is the unknown way, not the length, that stops
    // it.
    moveTo(Place{500, 400}); // one movement: the way is not known yet
    release();
    EXPECT_FALSE(turner->sliding());
    EXPECT_TRUE(context.book.touchAvail);
    EXPECT_THAT(shown, ElementsAre(3));
    EXPECT_EQ(logged("pageCurl_auto_check : no way to turn"), 1);
}

TEST_F(PageTurn, AGapThatLeavesNoWayToSlideIsRefused) {
    // Too large, negative and not a number. NaN makes every ordering comparison false, so a check
    // that only looks for bad values with < and > would let it through.
    for (float gap : {700.f, -5.f, std::numeric_limits<float>::quiet_NaN()}) {
        // Empties the log, so that each gap has to produce its own message.
        lines.clear();
        options.coverOutGap = gap;
        build(3);
        EXPECT_EQ(logged("leaves the page no way to slide"), 1) << gap;
        wait(2s);
        swipe(-40);
        wait(3s);
        // A refused gap does not disable the engine: the turn still works.
        EXPECT_THAT(shown, ElementsAre(4)) << gap;
    }
}

TEST_F(PageTurn, AfterATurnTheIdlePageLiftsItsEdgeUntilTouched) {
    options.actToShowNext = 100;
    build(3);
    swipe(-40);
    wait(2200ms);
    ASSERT_THAT(shown, ElementsAre(4));
    wait(600ms);
    EXPECT_EQ(turner->offset(), 0) << "not yet";
    wait(400ms);
    float lowest = 0;
    // Follows the movement for 120 frames, as the lift comes and goes: it may at no time exceed 20
    // px but must come near it once.
    for (int frame = 0; frame < 120; ++frame) {
        wait(frameTime);
        lowest = std::min(lowest, turner->offset());
        EXPECT_GE(turner->offset(), -20);
    }
    EXPECT_LT(lowest, -15) << "a wobble of up to 20 px";
    press(Place{640, 400});
    // The touch puts the page flat at once, without a slide back; x 1278 is at the edge where a
    // lift would show first.
    EXPECT_EQ(turner->offset(), 0);
    EXPECT_THAT(pixel(1278, 400), IsColor(pageColor(4)));
    release();
}

TEST_F(PageTurn, InPageMovesPlayFirstOnAPageEnteredForwards) {
    std::vector<int> moves;
    options.pageMoves[3] = {.data = {[&] { moves.push_back(1); }, [&] { moves.push_back(2); }}};
    int autoTurns = 0;
    build(3);
    // Set after build(), since the engine installs its own autoTurn in the book.
    context.book.autoTurn = [&] { ++autoTurns; };
    // Coming from page 2 makes this an entry forwards. goTo() is not a turn, so the test sets this
    // and havePageMove by hand.
    context.navigation.whereFrom = 2;
    turner->havePageMove = true;
    for (int swipes = 0; swipes < 3; ++swipes) {
        swipe(-60);
        // Longer than the second within which a new touch would be refused.
        wait(1100ms);
    }
    EXPECT_THAT(moves, ElementsAre(1, 2));
    // Three drags give the two moves in their order and one call of autoTurn, and no page has
    // turned yet.
    EXPECT_EQ(autoTurns, 1);
    EXPECT_FALSE(turner->havePageMove);
    EXPECT_EQ(turner->autoTurnWay, TurnWay::next);
    swipe(-60);
    wait(3s);
    EXPECT_THAT(shown, ElementsAre(4)) << "the next drag turns the page";
}

TEST_F(PageTurn, AutoTurnJumpsOnlyInAutomaticReading) {
    std::vector<std::string> built;
    // Both scenes exist, so a jump that left out the gap would show up as page_7 in the list.
    for (int page : {7, 9})
        engine.scenes.define(sceneOfPage(page), [&built, page](Ref<Group>) {
            built.push_back(sceneOfPage(page));
            return std::make_unique<Scene>();
        });
    options.pageMoves[3].jump = 7;
    context.book.pageGap = 2;
    build(3);
    context.book.autoTurn();
    EXPECT_TRUE(built.empty()) << "reading by myself";
    context.book.readStyle = ReadStyle::automatic;
    context.book.autoTurn();
    context.book.curPage = 4;
    context.book.autoTurn(); // page 4 has no jump
    // Three calls, one jump: 7 plus the pageGap of 2 is page 9.
    EXPECT_THAT(built, ElementsAre("page_9"));

    // Takes the page number as it is, with no gap added, and builds the scene again although it
    // was built before.
    reLoadPage(context, 9);
    EXPECT_THAT(built, ElementsAre("page_9", "page_9")) << "built afresh";
}

TEST_F(PageTurn, APageOutsideTheBookIsRefused) {
    build(3);
    // The numbers just outside the range from 1 to 10.
    for (int page : {0, 11}) {
        turner->goTo(page);
        EXPECT_EQ(logged(fmt::format("the book has no page {}", page)), 1);
    }
    EXPECT_TRUE(shown.empty());
    // The refusal comes before anything is replaced, so page 3 is still on the screen.
    EXPECT_THAT(pixel(640, 400), IsColor(pageColor(3)));
}

TEST_F(PageTurn, ABookWithoutItsLayersTurnsNothingAndSaysSo) {
    options.layers.masked = {};
    build(3);
    EXPECT_EQ(logged("the book gave it too few layers"), 1);
    swipe(-60);
    wait(3s);
    EXPECT_TRUE(shown.empty());
    // Neither the page nor the touch area is added, where a working book has both in this layer.
    EXPECT_EQ(back->memberCount(), 0u);
}

TEST_F(PageTurn, WhileItLivesTurnsAndButtonsSoundWithItsOwnSounds) {
    // Clips of 2 s are still playing when a tap is checked, so playing() has something to report.
    for (const auto* file : {textData::slideSoundFile, textData::pageTurnSoundFile, textData::turnClickSoundFile,
                             textData::alertShowSoundFile})
        addClip(file, 2s);
    const auto button = stage.add<Rect>(Frame{100, 100, 80, 80});
    const auto tapWith = [&](ReleaseSound sound) {
        // Silences the sound of the tap before, so that a channel can only report the new one.
        engine.mixer.stopAll();
        context.buttons.make(button, {.soundClickName = sound});
        tap(button);
    };
    build(3);
    swipe(-30);
    EXPECT_EQ(playing(23), textData::pageTurnSoundFile) << "as the page begins to turn";
    wait(3s);
    const std::pair<ReleaseSound, int> sounds[] = {{ReleaseSound::click, 24},
                                                   {ReleaseSound::slide, 22},
                                                   {ReleaseSound::pageTurn, 23},
                                                   {ReleaseSound::alertShow, 25}};
    std::vector<std::string> heard;
    for (const auto& [sound, channel] : sounds) {
        tapWith(sound);
        heard.push_back(playing(channel));
    }
    EXPECT_THAT(heard, ElementsAre(textData::turnClickSoundFile, textData::slideSoundFile, textData::pageTurnSoundFile,
                                   textData::alertShowSoundFile));

    // The sounds go with the engine. A button that still asks for one stays silent and logs it.
    turner.reset();
    tapWith(ReleaseSound::slide);
    EXPECT_EQ(playing(22), "");
    EXPECT_EQ(logged("a button asks for a sound of the page-turn engine, and there is none"), 1);
}

TEST_F(PageTurn, HeldTurnsArePreparedAtOnceAndLeftToTheHost) {
    options.holdMovedPageTurn = true;
    // Page 5 is the only one with a move, and (200, 100) is the place it is to be shown from.
    options.pageMoves[5] = {.data = {[] {}}, .data_convert = {{200, 100}}};
    int autoTurns = 0;
    build(4);
    context.book.autoTurn = [&] { ++autoTurns; };
    swipe(-40);
    // The turn is announced and prepared, but the engine starts no slide: it calls autoTurn and
    // leaves the rest to the host.
    EXPECT_EQ(autoTurns, 1);
    EXPECT_FALSE(turner->sliding());
    EXPECT_THAT(signals, ElementsAre("next 5"));
    EXPECT_EQ(back->xScale, 2) << "page 5 has moves: shown from its first place, twice as large";
    EXPECT_EQ(back->position(), (Point{200, 100}));
    // Page 5 lies ready in the back layer while page 4 still covers it.
    EXPECT_THAT(pixel(100, 400), IsColor(pageColor(4)));
}

} // namespace
} // namespace tolvank
