/*
 * Covers the download of the sound effects at start-up and the skeleton figures that are animated
 * meanwhile. The download tests run the app against a local server: the test sets the reply,
 * starts the app with or without the effectDownloaded setting, and follows the scene, the texts
 * and the unpacked file. The reply has to be set before the app starts, since the app asks for it
 * by itself. The skeleton tests leave the server out and use MySkeleton directly, comparing the
 * bounds of single parts at different times to tell moving from frozen.
 */
#include "tests/support/app/test_app.h"
#include "tests/support/net/loopback_server.h"
#include "tests/support/net/zip_builder.h"
#include "tolvankBase/figures/mySkeleton.h"

namespace app {
namespace {

constexpr auto effectPath = "/quillomar/sound/effect.zip";

struct EffectDownload : testing::Test {
    // Builds a new app with its own settings, so a test can start several in turn. The app is a
    // local of the test and the server a member of the fixture, so the server outlives it.
    tests::TestApp started(bool downloaded) {
        // Doubled braces stand for literal ones and {:d} writes the bool as a number, so true
        // gives {"effectDownloaded": 1}.
        return tests::TestApp({.settings = fmt::format(R"({{"effectDownloaded": {:d}}})", downloaded),
                               .servers = {tests::noServer, server.url()}});
    }

    tests::LoopbackServer server;
};

TEST_F(EffectDownload, UnpacksTheSoundsAndGoesOnToTheShelf) {
    // The reply stalls almost at its start and stays so until resume(), which holds the download
    // screen still for the checks.
    server.serve(effectPath,
                 {.body = tests::zipOf({{"effect/"}, {"effect/sound/tada.mp3", "tada", true}}), .stallAfter = 2});
    auto app = started(false);
    app.wait(1600ms);
    EXPECT_EQ(app.scene(), "page_5");
    // A single digit before the percent sign: the stalled download must still be below 10 %.
    EXPECT_THAT(app.text("indi_txt"), testing::MatchesRegex(R"(Books are being downloaded. \([0-9]%\))"));
    const auto flying = app.find("progressAni_down");
    ASSERT_TRUE(flying);
    const auto wing = flying.as<Group>()->find("wing");
    const Box before = wing->contentBounds();
    app.wait(400ms);
    EXPECT_GT(std::abs(wing->contentBounds().top - before.top), 5) << "the wings beat";

    server.resume();
    // The reply comes over a real socket, so the test waits for the log line instead of a fixed
    // time.
    ASSERT_TRUE(app.deliverUntil([&] { return app.logged("unzip has been ended") > 0; }));
    app.wait(20ms);
    EXPECT_EQ(app.context.textBox_main, "unzip has been ended");
    EXPECT_EQ(app.text("indi_txt"), "Bookshelf is filled with full books.");
    EXPECT_FALSE(app.find("progressAni_down"));
    EXPECT_FALSE(app.find("progressAni_setup"));
    EXPECT_EQ(app.engine.files.read({"effect/sound/tada.mp3", Folder::documents}), "tada");
    // This setting is what keeps the download from running at the next start, as the test with
    // started(true) shows.
    EXPECT_TRUE(app.context.settings.read().effectDownloaded);
    // With the 20 ms above this makes 1780 ms, still on the download page; 40 ms later the shelf
    // is there. The change thus comes about 1.8 s after the unpacking.
    app.wait(1760ms);
    EXPECT_EQ(app.scene(), "page_5");
    app.wait(40ms);
    EXPECT_EQ(app.scene(), "page_1");
}

TEST_F(EffectDownload, AFailureOnlySaysSoAndTheScreenStays) {
    // Two ways to fail: the server refuses the file, or it delivers something that is no zip.
    for (const auto& reply : {tests::Reply{.status = 404}, tests::Reply{.body = "<html>"}}) {
        server.serve(effectPath, reply);
        auto app = started(false);
        ASSERT_TRUE(app.deliverUntil([&] { return app.logged("error") > 0; }));
        // Far beyond the 1.8 s after which a success moves on, so staying on page_5 is no matter
        // of timing.
        app.wait(5000ms);
        EXPECT_EQ(app.scene(), "page_5");
        EXPECT_THAT(app.context.textBox_main, testing::AnyOf("Network error - download failed404", "Unzip error"));
        // Left false, so that the next start tries again.
        EXPECT_FALSE(app.context.settings.read().effectDownloaded);
        EXPECT_TRUE(app.find("progressAni_down") || app.find("progressAni_setup")) << "the animation runs on";
    }
}

TEST_F(EffectDownload, IsNotShownOnceTheSoundsAreThere) {
    auto app = started(true);
    app.wait(100ms);
    EXPECT_EQ(app.scene(), "page_1");
    // Not even a request goes out when the setting is already there.
    EXPECT_TRUE(server.requests().empty());
}

TEST(Skeletons, PlayRemoveAndSpeed) {
    tests::TestApp app;
    MySkeleton skeletons(app.display, app.log);
    const auto bird = skeletons.getSkeleton("bird", "imgAdd/progressAni_down/", app.stage);
    ASSERT_TRUE(bird);
    EXPECT_EQ(bird.animationList(), std::vector<std::string>{"animation"});
    // Looks the bounds up anew at each call, so two calls can be compared over time.
    const auto wingTop = [&] { return bird.group->find("wing")->contentBounds().top; };
    const float rest = wingTop();
    bird.play("animation", true, true);
    app.wait(400ms);
    const float beaten = wingTop();
    EXPECT_GT(std::abs(beaten - rest), 5);

    // The number works like a duration: 2000 runs the animation at half speed. At full speed the
    // wing would be back at rest after another 400 ms; now it must be away from both ends.
    bird.setSpeed(2000);
    app.wait(400ms);
    EXPECT_GT(std::abs(wingTop() - beaten), 1) << "at half speed, only half way back";
    EXPECT_GT(std::abs(wingTop() - rest), 1);

    // Ends the animation but leaves the group standing, so its bounds can still be read
    // afterwards.
    bird.remove();
    const float frozen = wingTop();
    app.wait(300ms);
    EXPECT_EQ(wingTop(), frozen);
    EXPECT_EQ(app.logged("V:remove is activated"), 1);
}

TEST(Skeletons, APrefixIsPutBeforeEachFileNameAsItStandsAndANameInUseIsTakenOver) {
    tests::TestApp app;
    // The bird again, as "figures/bird" + "skeleton.json", "figures/bird" + "wing.png" and so on.
    std::filesystem::create_directories(app.document("figures"));
    // The prefix is joined to the file name without a slash, so each copy is named that way:
    // wing.png becomes figures/birdwing.png.
    for (const auto& file :
         std::filesystem::directory_iterator(app.engine.files.path({"imgAdd/progressAni_down", Folder::resources})))
        std::filesystem::copy_file(file.path(), app.document("figures/bird" + file.path().filename().string()));
    MySkeleton skeletons(app.display, app.log);
    const File prefix{"figures/bird", Folder::documents};
    const auto first = skeletons.getSkeleton("bird", prefix, app.stage);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first.group->loaded());
    const auto wing = [](const SkeletonHandle& figure) { return figure.group->find("wing")->contentBounds(); };
    first.play("animation", true, true);
    app.wait(200ms);

    // The same name again: the new figure takes it over, and the first one stops where it is but
    // stays on the stage.
    const auto second = skeletons.getSkeleton("bird", prefix, app.stage);
    second.play("animation", true, true);
    const Box frozen = wing(first);
    const Box moving = wing(second);
    app.wait(200ms);
    EXPECT_EQ(wing(first).centre(), frozen.centre()) << "the earlier figure stops";
    EXPECT_GT(std::abs(wing(second).top - moving.top), 1);

    second.remove();
    const auto head = [&] { return second.group->find("head")->contentBounds().centre().x; };
    const float ahead = head() - second.group->x;
    // Makes the mirror check mean something: the head must stand well off the group's x, or both
    // directions would look alike.
    ASSERT_GT(ahead, 20);
    // Reaches the figure by name, which now means the second one. If the head is 50 ahead of the
    // group, mirroring at 300 puts it at 250.
    skeletons.setProperty("bird", {.x = 300, .flipX = true});
    EXPECT_NEAR(head(), 300 - ahead, 0.5f) << "moved and mirrored at once, though frozen";
}

TEST(Skeletons, BothProgressAnimationsLoadWholeAndMove) {
    for (const char* name : {"progressAni_down", "progressAni_setup"}) {
        tests::TestApp app;
        MySkeleton skeletons(app.display, app.log);
        const auto figure = skeletons.getSkeleton(name, fmt::format("imgAdd/{}/", name), app.stage);
        ASSERT_TRUE(figure) << name;
        EXPECT_TRUE(figure.group->loaded()) << name;
        figure.group->moveTo({640, 400});
        figure.play("animation", true, true);
        std::vector<Box> places;
        for (int shot = 0; shot < 2; ++shot) {
            app.wait(300ms);
            // The last member stands for the whole figure; its centre after 300 ms and after 600
            // ms must differ.
            places.push_back(figure.group->members().back()->contentBounds());
        }
        EXPECT_NE(places[0].centre(), places[1].centre()) << name;
    }
}

} // namespace
} // namespace app
