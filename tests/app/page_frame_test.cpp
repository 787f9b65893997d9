/*
 * Checks page switching, the back key, the loading overlay, the curtain and start-up by running a
 * test shell or a whole test app. Time passes through wait, so the tests can pin an event to the
 * millisecond by looking just before it and again 1 ms later. Small screens made for the tests
 * report their address through a pointer, which gives access to the overlay of the page now shown.
 */
#include "app/page_frame.h"
#include "tests/support/app/test_app.h"
#include "tolvankBase/services/curtain.h"
#include "tolvankBase/services/scene_overlay.h"

namespace app {
namespace {

/// A page with nothing but an overlay, which the test can reach while it lives.
struct BareScreen : Screen {
    BareScreen(Page& shown, PageItems&, BareScreen** latest) : Screen(shown) { *latest = this; }

    SceneOverlay overlay{context, layer("loading")};
};

// Both pages write to the same pointer, so after a switch screen means the newer page's screen. It
// must not be used once that page has gone.
struct Pages : testing::Test, tests::TestShell {
    Pages() {
        for (const int number : {1, 2})
            definePage<PageItems, BareScreen>(context, number, &screen);
        shell_->start(1);
        wait(1ms);
    }

    BareScreen* screen = nullptr;
};

TEST_F(Pages, ASwitchEndsThePagesTimersAndSoundsButNotTheNarration) {
    int ticks = 0;
    // Two timers under one name: after 10 ms each has ticked once, which makes 2. The count must
    // still be 2 after the switch and 100 ms more, so ending the name has to end both.
    for (int twice = 0; twice < 2; ++twice)
        context.timerStash.every("sameID", 10ms, [&] { ++ticks; });
    const auto sound = engine.mixer.loadSound("effect/sound/good.mp3");
    context.audioStash.audioStashIn.push_back({.sound = sound, .channel = 2});
    engine.mixer.play(*sound, {.channel = 2});
    context.SB.autoPlay_part({1, 1});
    wait(10ms);

    context.navigation.cleanGo(2);
    wait(100ms);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(playing(2), "");
    EXPECT_NE(playing(speak_channel), "");
    EXPECT_EQ(context.navigation.whereFrom, 1);
    EXPECT_EQ(engine.scenes.find("page_1"), nullptr);
    EXPECT_EQ(logged("clean\tremoved funcs is activated"), 1);
}

TEST_F(Pages, BackLeadsToTheShelfAtOnceAndThenAsksToExit) {
    context.navigation.backLeadsToMain();
    context.navigation.cleanGo(2);
    // Gives the first back something to end: it must stop the narration and the repeat without
    // opening the exit question, which is left to the second.
    context.SB.autoPlayBox_repeat = true;
    context.SB.autoPlay_part({1, 9});
    back();
    EXPECT_EQ(scene(), "page_1");
    EXPECT_EQ(playing(speak_channel), "");
    EXPECT_FALSE(context.SB.autoPlayBox_repeat || context.pop.showing());
    back();
    EXPECT_TRUE(context.pop.showing());
}

TEST_F(Pages, TheOverlayClearsAndClosesIn800Ms) {
    const auto cloth = find("loading_back");
    wait(300ms);
    EXPECT_EQ(std::pair(cloth->alpha, find("loading_logo")->xScale), std::pair(1.f, 1.f));
    // Together with the 300 ms above this makes 800, when both parts must be gone.
    wait(500ms);
    EXPECT_FALSE(find("loading_back") || find("loading_logo"));
    EXPECT_THAT(pixel(5, 5), tests::IsColor(0xbebeff));

    screen->overlay.stage_close([&] { context.navigation.cleanGo(2); });
    wait(799ms);
    // cloth was taken before the overlay cleared, so this also shows that closing brings back the
    // same object. At 799 ms it is opaque and the page has not changed; the callback runs at 800.
    EXPECT_EQ(std::pair(cloth->alpha, scene()), std::pair(1.f, std::string("page_1")));
    wait(1ms);
    EXPECT_EQ(scene(), "page_2");
}

TEST_F(Pages, TheCleanUpRunsWhenTheAppEnds) {
    // No page switch comes first, so the single log entry stems from quitting itself.
    quit();
    EXPECT_EQ(logged("clean\tremoved funcs is activated"), 1);
}

TEST_F(Pages, TheCurtainHandsOverBehindItsVeil) {
    bool handedOver = false;
    curtain::movieStart(
        context, [&] { handedOver = true; }, 1000ms);
    wait(750ms);
    EXPECT_THAT(pixel(640, 400), tests::IsColor(0xffffff));
    // At 750 + 849 = 1599 ms the veil has already gone but the callback has not run; it comes at
    // 1600 ms.
    wait(849ms);
    EXPECT_FALSE(handedOver || find("veil"));
    wait(1ms);
    EXPECT_TRUE(handedOver);
}

/// A page laid out as the effect-sound screen is, with an items layer under the overlay.
struct ItemsScreen : Screen {
    ItemsScreen(Page& shown, PageItems&, ItemsScreen** latest) : Screen(shown) { *latest = this; }

    // Must be declared before overlay, whose initialiser uses it: members are initialised in the
    // order of their declaration.
    Ref<Group> g_items = layer("items");
    SceneOverlay overlay{context, layer("loading"), g_items};
};

TEST(Overlay, KeepsTheLogoSmallAtTheTopWhileTheItemsComeUp) {
    tests::TestShell shell;
    ItemsScreen* screen = nullptr;
    definePage<PageItems, ItemsScreen>(shell.context, 5, &screen);
    shell.context.navigation.cleanGo(5);
    shell.wait(800ms);
    const auto logo = shell.find("loading_logo");
    ASSERT_TRUE(logo);
    // With an items layer the logo stays, small and faint, where BareScreen's overlay removes it.
    // The items are still invisible at this point and need another 1000 ms to rise from 600 to
    // 400.
    EXPECT_EQ(std::tuple(logo->position(), logo->xScale, logo->alpha), std::tuple(Point{640, 107}, 0.5f, 0.3f));
    EXPECT_EQ(std::tuple(screen->g_items->y, screen->g_items->alpha), std::tuple(600, 0));
    shell.wait(1000ms);
    EXPECT_EQ(std::tuple(screen->g_items->y, screen->g_items->alpha), std::tuple(400, 1));

    screen->overlay.stage_close([] {});
    shell.wait(800ms);
    EXPECT_EQ(std::tuple(logo->position(), logo->xScale, logo->alpha), std::tuple(screenCentre, 1.2f, 1));
}

TEST(StartUp, ShowsTheEffectDownloadFirstOnlyWhenTheSettingsAskForIt) {
    EXPECT_EQ(tests::TestApp().scene(), "page_1");
    EXPECT_EQ(tests::TestApp({.settings = R"({"effectDownloaded": 0})"}).scene(), "page_5");
}

TEST(StartUp, FetchesTheBooksFromTheirFolderOnTheContentServer) {
    // With or without a closing slash, the server must give the same folder, with no doubled
    // slash.
    for (const char* server : {"http://127.0.0.1:1", "http://127.0.0.1:1/"})
        EXPECT_EQ(tests::TestApp({.servers = {server, ""}}).context.dataFrom,
                  "http://127.0.0.1:1/venmoravq/VQ/split/quillomar/");
}

TEST(StartUp, HasNoBackKeyOnIos) {
    tests::TestApp app({.platform = Platform::ios});
    EXPECT_FALSE(app.back() || app.context.pop.showing());
}

TEST(ReloadPage, BuildsThePageAfreshWithoutEverShowingItself) {
    tests::TestApp app;
    const auto firstView = app.find("sceneGroup_1");
    app.context.navigation.cleanGo(pageName::reLoad);
    EXPECT_EQ(app.scene(), "page_1");
    // firstView turns empty when its group is destroyed, so this tells a rebuilt page 1 from one
    // that was merely shown again. whereFrom still names the reload page, although that page has
    // left no scene behind.
    EXPECT_FALSE(firstView || app.engine.scenes.find("page_4"));
    EXPECT_EQ(app.context.navigation.whereFrom, pageName::reLoad);
}

} // namespace
} // namespace app
