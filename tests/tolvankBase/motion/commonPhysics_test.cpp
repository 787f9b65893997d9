/*
 * Checks the physics helpers by letting the world run and reading where the circles end up. An
 * object is first made a body, through makePhysicsItem or makePhysicsItems, and after that pushes,
 * gravity, walls or a finger can move it.
 */
#include "engine/display/rect.h"
#include "tests/support/app/test_app.h"
#include "tolvankBase/motion/commonPhysics.h"

#include <gmock/gmock.h>

namespace tolvank {
namespace {

struct PhysicsHelpers : testing::Test, tests::TestShell {
    CommonPhysics physics{context};
};

TEST_F(PhysicsHelpers, OnlyBalloonsBelowTheLineArePushed) {
    auto onLine = stage.add<Circle>(Point{300, 540}, 20.f);
    auto below = stage.add<Circle>(Point{600, 541}, 20.f);
    auto leftAlone = stage.add<Circle>(Point{900, 700}, 20.f);
    for (const auto& balloon : {onLine, below, leftAlone})
        physics.makePhysicsItem(balloon);
    // The line lies at 500 + 40 = 540 and has to be passed: a circle at 540 stays, one at 541 is
    // pushed up.
    physics.pushBalloon({onLine, below, leftAlone}, 500, 40);
    wait(10ms);
    leftAlone->attach<Balloon>().gotPulse = false;
    wait(200ms);
    EXPECT_EQ(onLine->y, 540);
    EXPECT_LT(below->y, 530);
    EXPECT_EQ(below->attached<Balloon>()->ballNum, 2);
    EXPECT_LT(leftAlone->y, 700); // The one push it had before the page let it go.
    const float drifted = leftAlone->y;
    EXPECT_GT(drifted, below->y);
}

TEST_F(PhysicsHelpers, WallsKeepBallsOnTheScreen) {
    physics.makeWalls(stage);
    auto ball = stage.add<Circle>(Point{640, 700}, 50.f);
    physics.makePhysicsItems({ball});
    physics.world().setGravity({0, 30});
    wait(3s);
    // A radius of 50 above a floor at 800 gives a rest at 750.
    EXPECT_NEAR(ball->y, 750, 3);
}

TEST_F(PhysicsHelpers, AFingerDragsABodyAndLetsItGo) {
    auto ball = stage.add<Circle>(Point{300, 300}, 50.f);
    physics.makePhysicsItem(ball);
    ball->onTouch([this](const TouchEvent& event) { return physics.dragBody(event); });
    press({300, 300});
    EXPECT_EQ(ball->alpha, 1);
    // Drags in steps of 20 with a short wait after each, so the body can follow; the second
    // afterwards lets it settle.
    for (float x = 300; x <= 600; x += 20) {
        moveTo({x, 300});
        wait(16ms);
    }
    wait(1s);
    EXPECT_NEAR(ball->x, 600, 15);
    release();
    EXPECT_EQ(ball->alpha, 0.5f);
}

} // namespace
} // namespace tolvank
