/*
 * Feeds moved touch events to an object that a swipe scrubs through a row of keyframes, one
 * keyframe per leg. chaseCont puts the object on keyframe 1 and leaves the timer chansingID
 * running, which smooths it towards the place the finger asks for. The first five moved events of
 * a touch move nothing, and the release decides on which keyframe the object settles.
 */
#include "engine/display/rect.h"
#include "tests/support/app/test_app.h"
#include "tolvankBase/motion/flashAniAutoSwipe.h"

#include <gmock/gmock.h>

namespace tolvank {
namespace {

using testing::FloatNear;

// Four keyframes; the cloud's x tells which one it shows: keyframe n stands at x = 100 n.
struct Swipe : testing::Test, tests::TestShell {
    Ref<> sky = stage.add<Rect>(Frame{640, 400, 1280, 800});
    Ref<> cloud = stage.add<Rect>(Frame{0, 0, 40, 40});
    MoveAll rows{{{{.x = 100, .y = 50}, {.x = 200, .y = 50}, {.x = 300, .y = 50, .a = 0.5f}, {.x = 400, .y = 50}}}};
    int continued = 0;

    bool start(ScrubOptions options = {}) {
        options.continueAct = [this] { ++continued; };
        return chaseCont(context, {cloud}, rows, sky, "test", options);
    }
    // A leg: `events` moved events, `step` units apart along x, then enough time for the smoothing to arrive.
    void swipe(int events, float step, float fromX = 600) {
        press({fromX, 400});
        for (int k = 1; k <= events; ++k)
            moveTo({fromX + k * step, 400});
    }
    void letGo() {
        release();
        wait(2s);
    }
};

TEST_F(Swipe, StartsOnKeyframeOneAndHoldsStillUntilTheSixthMovedEvent) {
    ASSERT_TRUE(start());
    EXPECT_EQ(cloud->x, 100);
    swipe(5, 10);
    wait(500ms);
    EXPECT_EQ(cloud->x, 100);
    release();
    EXPECT_EQ(logged("dropped cont is not ready now"), 1);
}

TEST_F(Swipe, ALegForwardReleasedPastHalfwaySettlesOnTheNextKeyframe) {
    ASSERT_TRUE(start());
    swipe(12, 10); // 60 units past the leg's start, of 100
    letGo();
    EXPECT_THAT(cloud->x, FloatNear(200, 0.5));
}

TEST_F(Swipe, ALegForwardReleasedEarlySettlesBack) {
    ASSERT_TRUE(start());
    swipe(9, 10); // 30 units
    letGo();
    EXPECT_THAT(cloud->x, FloatNear(100, 0.5));
}

TEST_F(Swipe, ALegBackwardReleasedEarlyGoesBackToWhereItBegan) {
    ASSERT_TRUE(start());
    // Sixteen events give 16 - 6 = 10 counted steps of 10 units, a whole leg of 100; two such legs
    // lead from x = 100 over 200 to 300.
    swipe(16, 10);
    letGo();
    swipe(16, 10);
    letGo();
    ASSERT_THAT(cloud->x, FloatNear(300, 0.5));
    // Nine events back make (9 - 6) * 10 = 30 units of 100, too few to change the keyframe.
    swipe(9, -10);
    letGo();
    EXPECT_THAT(cloud->x, FloatNear(300, 0.5)) << "the rules would put it one keyframe past the aim, on 1";
    swipe(16, -10);
    letGo();
    EXPECT_THAT(cloud->x, FloatNear(200, 0.5));
}

TEST_F(Swipe, ReversedMovementTowardSmallerXGoesForward) {
    ASSERT_TRUE(start({.thisReverse = true}));
    swipe(16, -10);
    letGo();
    EXPECT_THAT(cloud->x, FloatNear(200, 0.5));
}

TEST_F(Swipe, WithoutDirectChangesASecondLegAimsAtTheSameKeyframe) {
    // The finger goes from 300 to 420, back to 300 and on to 540 without lifting. With direct
    // changes off, all of that is worth one keyframe.
    ASSERT_TRUE(start({.directChangible = false}));
    press({300, 400});
    for (int k = 1; k <= 12; ++k)
        moveTo({300 + k * 10.f, 400});
    for (int k = 1; k <= 12; ++k) // turns back: a second leg
        moveTo({420 - k * 10.f, 400});
    for (int k = 1; k <= 24; ++k) // and forward again, far
        moveTo({300 + k * 10.f, 400});
    letGo();
    EXPECT_THAT(cloud->x, FloatNear(200, 0.5));
}

TEST_F(Swipe, PastTheLastKeyframeTheContinuationRuns) {
    // Legs run between keyframes 3 and 4, so one whole leg forward ends on 4, at x = 400, and the
    // next has no keyframe left to go to.
    ASSERT_TRUE(start({.range = SwipeRange{3, 4}}));
    EXPECT_EQ(cloud->x, 100) << "placed on keyframe 1 all the same";
    swipe(16, 10);
    letGo();
    ASSERT_THAT(cloud->x, FloatNear(400, 0.5));
    cloud->x = 400; // whole numbers only
    EXPECT_EQ(continued, 0);
    swipe(20, 10);
    EXPECT_EQ(continued, 4);
}

TEST_F(Swipe, RowsThatFallShortAreRefused) {
    // Keyframe 5 is asked of a row with 4. A thisD of 0 and an empty table are refused as well,
    // and no refusal may leave the timer behind.
    EXPECT_FALSE(start({.range = SwipeRange{1, 5}}));
    EXPECT_EQ(logged("object 1 of a swipe has 4 keyframes; it needs 5"), 1);
    EXPECT_FALSE(start({.thisD = 0}));
    EXPECT_FALSE(chaseCont(context, {cloud}, {}, sky, "test"));
    EXPECT_FALSE(context.timerStash.pending("chansingID"));
}

TEST_F(Swipe, AnObjectRemovedWhileItMovesJustStops) {
    ASSERT_TRUE(start());
    swipe(12, 10);
    cloud->removeSelf();
    letGo();
    swipe(12, 10);
    letGo();
    // The timer outlives its object; later ticks and swipes simply find nothing to move.
    EXPECT_TRUE(context.timerStash.pending("chansingID"));
}

} // namespace
} // namespace tolvank
