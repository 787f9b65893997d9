/*
 * Runs the engine's parts against its clock: random numbers, slow frames, timers beside tweens and
 * sounds, and background work. Timers, tweens and sounds must agree on the time even inside one
 * long advance, while results from other threads come in without the clock moving.
 */
#include "engine/base/random.h"
#include "engine/display/rect.h"
#include "tests/support/engine/test_engine.h"

#include <climits>

namespace engine {
namespace {

struct Running : testing::Test, tests::TestEngine {};

TEST(Chance, StaysWithinItsBoundsInEitherOrderAndRepeatsItsSeed) {
    Random first{7}, second{7};
    // The cases cover reversed bounds, a single possible value, and the full range, whose width
    // does not fit into an int.
    for (const auto& [least, most] : {std::pair{3, 5}, {5, 3}, {-2, -2}, {INT_MIN, INT_MAX}})
        for (int draw = 0; draw < 200; ++draw) {
            const int number = first.between(least, most);
            EXPECT_GE(number, std::min(least, most));
            EXPECT_LE(number, std::max(least, most));
            EXPECT_EQ(second.between(least, most), number);
        }
}

TEST_F(Running, ASlowFrameIsLivedThroughButAStallIsDropped) {
    int ticks = 0;
    const auto timer = engine.scheduler.every(10ms, [&] { ++ticks; });
    engine.catchUp(200ms);
    EXPECT_EQ(ticks, 20);
    // An hour would be 360,000 ticks; the timer gets one.
    engine.catchUp(1h);
    EXPECT_EQ(ticks, 21);
}

TEST_F(Running, ATimerFindsTweensAndSoundsWhereTheClockSays) {
    writeWav("tone.wav", 100ms);
    bool completed = false;
    engine.mixer.play(*engine.mixer.loadSound("tone.wav"), {.channel = 1, .onComplete = [&] { completed = true; }});
    const auto group = stage.add<Group>();
    display.tweens().start(group, {.duration = 80ms, .x = 80});

    std::pair<float, Milliseconds> seen;
    const auto timer = engine.scheduler.after(40ms, [&] { seen = {group->x, engine.mixer.playing(1)->position}; });
    engine.advance(99ms);
    // The timer sees the world at its own 40 ms, not at the 99 ms where the advance ends: the
    // tween is at 40 of 80, and the sound is 40 ms in.
    EXPECT_EQ(seen, std::pair(40.f, 40ms));
    EXPECT_FALSE(completed);
    EXPECT_TRUE(waitUntil([&] { return completed; }, frameTime));
}

TEST_F(Running, BackgroundWorkReportsWhileTheClockStandsStill) {
    int answer = 0;
    const Task task(engine.inbox, TaskListener<int>([&](int value) { answer = value; }),
                    [](std::stop_token, const Reporter<int>& reporter) { reporter.report(42); });
    EXPECT_TRUE(deliverUntil([&] { return answer == 42; }));
    EXPECT_EQ(engine.scheduler.now(), 0ms);
}

} // namespace
} // namespace engine
