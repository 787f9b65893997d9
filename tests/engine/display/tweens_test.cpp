/*
 * Checks the values that tweens give to one rect at chosen times of the engine's clock. The tests
 * start tweens, let time pass with wait() or advance(), and compare positions that can be worked
 * out by hand. Unless an ease is given, the values move evenly.
 */
#include "engine/display/rect.h"
#include "tests/support/engine/test_engine.h"

namespace engine {
namespace {

struct Tweening : testing::Test, tests::TestEngine {
    Tweens& tweens = display.tweens();
    Ref<Rect> rect = stage.add<Rect>(Frame{0, 7, 100, 100});
};

TEST_F(Tweening, FollowsItsCurveAndEndsExactly) {
    tweens.start(rect, {.duration = 100ms, .ease = Ease::outQuad, .x = 0.7f, .alpha = 0, .path = Quad{{{8, -4}}}});
    wait(50ms);
    // Half of the time is three quarters of the way on this curve, 1 - 0.5 * 0.5 = 0.75. Alpha
    // falls from 1 to 0.25, and the offset (8, -4) has reached (6, -3).
    EXPECT_FLOAT_EQ(rect->alpha, 0.25f);
    EXPECT_EQ(rect->path[0], (Point{6, -3}));
    wait(70ms);
    EXPECT_EQ(rect->position(), (Point{0.7f, 7}));

    // A finished tween must not write its end value again.
    rect->x = 5;
    wait(100ms);
    EXPECT_EQ(rect->x, 5);
}

TEST_F(Tweening, TakesItsStartValuesWhenTheDelayEndsWhateverTheFrameRate) {
    for (const auto frame : {1ms, 15ms, 150ms}) {
        rect->x = 0;
        // Waits until 100 ms and then starts from the 200 that the other tween has reached, not
        // from the 0 of now. Halfway back at 150 ms gives 100, be it in 150 steps, ten or one.
        tweens.start(rect, {.duration = 100ms, .delay = 100ms, .x = 0});
        tweens.start(rect, {.duration = 100ms, .x = 200});
        for (auto time = 0ms; time < 150ms; time += frame)
            engine.advance(frame);
        EXPECT_FLOAT_EQ(rect->x, 100) << frame.count();
        wait(1s);
    }
}

TEST_F(Tweening, TheLaterOfTwoWinsAndOneWithoutDurationJumps) {
    tweens.start(rect, {.duration = 100ms, .x = 100});
    tweens.start(rect, {.duration = 100ms, .x = -100});
    tweens.start(rect, {.delay = 20ms, .y = 30});
    wait(50ms);
    EXPECT_EQ(rect->position(), (Point{-50, 30}));
}

TEST_F(Tweening, EndsWhenItIsCancelledOrItsObjectGoes) {
    const auto doomed = stage.add<Group>();
    tweens.start(doomed, {.duration = 100ms, .x = 100});
    // Still in its delay when the object goes at 25 ms.
    tweens.start(doomed, {.duration = 100ms, .delay = 30ms, .y = 100});
    const auto sideways = tweens.start(rect, {.duration = 100ms, .x = 100});
    tweens.start(rect, {.duration = 100ms, .rotation = 100});
    wait(25ms);
    tweens.cancel(sideways);
    doomed->removeSelf();
    wait(25ms);
    tweens.cancelAll(rect);
    wait(1s);
    EXPECT_EQ(rect->x, 25);
    EXPECT_EQ(rect->rotation, 50);
}

} // namespace
} // namespace engine
