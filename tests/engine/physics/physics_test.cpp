/*
 * Drives a physics world through the scheduler and checks where display objects end up. Each body
 * is tied to an object: steps move the object, and a change made to the object by hand moves the
 * body. Thirty units are one metre and y grows downwards, so under a gravity of 10 a body falls 5
 * m, or 150 units, in its first second. The tests also remove objects, joints and the world itself
 * in awkward orders.
 */
#include "engine/base/random.h"
#include "engine/display/display.h"
#include "engine/display/rect.h"
#include "engine/physics/physics.h"
#include "tests/support/sandbox.h"

#include <gtest/gtest.h>

#include <numbers>

namespace engine {
namespace {

struct Bodies : testing::Test, tests::Sandbox {
    Ref<> ball(Point place, BodyOptions options = {}) {
        const auto object = group->add<Circle>(place, 30.f);
        // Matches the circle drawn, whatever radius the caller's options had. It is one metre, so
        // the area is pi square metres and a density of 1 / pi gives one kilogram.
        options.radius = 30;
        physics->addBody(object, options);
        return object;
    }

    Ref<> wall(Frame frame) {
        const auto object = group->add<Rect>(frame);
        physics->addBody(object, {.type = BodyType::fixed});
        return object;
    }

    Graveyard graveyard;
    Scheduler scheduler{graveyard};
    Random random{1};
    Display display{{{1280, 800}, {1280, 800}, files, log, graveyard, scheduler, random}};
    Ref<Group> group = display.stage()->add<Group>();
    // Declared last, so that it ends before the scheduler and objects it works with, and optional,
    // so that a test can end it sooner.
    std::optional<Physics> physics{std::in_place, scheduler};
};

TEST_F(Bodies, FallAndTakeImpulsesAtThirtyUnitsToTheMetre) {
    const auto object = ball({100, 100}, {.density = 1 / std::numbers::pi_v<float>}); // One kilogram.
    // No gravity has been set yet, so the ball must stay where it is.
    scheduler.advance(2s);
    EXPECT_LT(distance(object->position(), {100, 100}), 0.01f);

    physics->setGravity({0, 10});
    scheduler.advance(1s);
    EXPECT_NEAR(object->y, 100 + 5 * 30, 1);
    // An impulse of 2 on one kilogram gives 2 m/s, or 60 units in the next second.
    physics->applyLinearImpulse(object, {2, 0});
    scheduler.advance(1s);
    EXPECT_NEAR(object->x, 100 + 2 * 30, 0.1);
}

TEST_F(Bodies, BounceOffAWallThatHasNoThickness) {
    const auto floor = wall({640, 800, 1280, 0});
    const auto object = ball({640, 400}, {.density = 1 / std::numbers::pi_v<float>, .bounce = 0.5f});
    // 400 m/s is 12,000 units a second, so in 100 ms the ball travels 1200. It touches the floor
    // at 770 after 370 of them and goes back at half speed for the other 830, which is 415 units,
    // up to about 355.
    physics->applyLinearImpulse(object, {0, 400});
    scheduler.advance(100ms);
    EXPECT_NEAR(object->y, 770 - (1200 - 370) / 2, 25);
    EXPECT_EQ(floor->position(), (Point{640, 800}));
}

TEST_F(Bodies, HaveTheirObjectsScaledAndAnchoredBox) {
    wall({640, 800, 1280, 0});
    const auto crate = group->add<Rect>(Frame{640, 600, 50, 40});
    // Set before the body is added, which takes its shape from them: 100 x 80 and hanging down
    // from y, so the crate comes to rest with y at 720.
    crate->anchorY = 0;
    crate->setScale(2);
    physics->addBody(crate);
    physics->setGravity({0, 10});
    scheduler.advance(5s);
    EXPECT_NEAR(crate->contentBounds().bottom, 800, 1);
}

TEST_F(Bodies, FollowTheHandAndWakeWhatRestedOnThem) {
    const auto shelf = wall({200, 300, 200, 0});
    const auto object = ball({900, 0});
    physics->setGravity({0, 10});
    // The body was made at (900, 0) and has to follow, or the ball would miss the shelf.
    object->moveTo({200, 200});
    object->rotation = 90;
    scheduler.advance(5s);
    EXPECT_LT(distance(object->position(), {200, 270}), 1);
    EXPECT_NEAR(object->rotation, 90, 0.1);

    // By now the ball lies still. Moving the shelf must set it falling again, to 500 - 30 = 470,
    // and so must removing the shelf, after which a second's fall leads to about 620.
    shelf->y = 500;
    scheduler.advance(5s);
    EXPECT_NEAR(object->y, 470, 1);
    shelf->removeSelf();
    scheduler.advance(1s);
    EXPECT_GT(object->y, 600);
}

TEST_F(Bodies, AreReplacedAndRunAgainAfterTheWorldWasEmpty) {
    physics->setGravity({0, 10});
    ball({0, 0})->removeSelf();
    scheduler.advance(1s);
    const auto object = wall({0, 0, 10, 10});
    // The second body replaces the fixed one. With the default options it falls, and exactly 150
    // shows that the empty second before was not made up for.
    physics->addBody(object);
    scheduler.advance(1s);
    EXPECT_NEAR(object->y, 150, 1);

    int wakeUps = 0;
    object->removeSelf();
    scheduler.advance(1s, [&] { ++wakeUps; });
    EXPECT_LE(wakeUps, 2) << "an empty world takes no steps";
}

TEST_F(Bodies, TouchJointPullsToTheFingerUntilItEnds) {
    group->moveTo({100, 50});
    const auto object = ball({200, 200});
    const auto heavy = ball({200, 600});
    physics->setGravity({0, 10});
    auto joint = physics->newTouchJoint(object, std::nullopt);
    auto weak = physics->newTouchJoint(heavy, std::nullopt, {.maxForce = 1});
    // Targets are in stage coordinates while positions are in the group's, which is moved by (100,
    // 50): the ball ends at (600, 300).
    joint.setTarget({700, 350});
    weak.setTarget({300, 0});
    scheduler.advance(2s);
    EXPECT_LT(distance(object->position(), {600, 300}), 1);
    // A force of 1 cannot carry this ball, so it falls nearly freely.
    EXPECT_GT(heavy->y, 1000);

    joint = {};
    scheduler.advance(1s);
    // Released at rest at 300, it falls 150.
    EXPECT_NEAR(object->y, 450, 2);
}

TEST_F(Bodies, HangFromThePointThatWasTouched) {
    group->moveTo({100, 50});
    const auto object = ball({0, 0}, {.angularDamping = 5});
    object->moveTo({200, 200});
    physics->setGravity({0, 10});
    // On the stage the ball's centre is at (300, 250), so it is held 20 units to the right of it.
    // It swings until the centre hangs 20 below that point, (220, 200) in the group, which is a
    // quarter turn back.
    const auto joint = physics->newTouchJoint(object, Point{320, 250});
    scheduler.advance(10s);
    EXPECT_LT(distance(object->position(), {220, 220}), 1);
    EXPECT_NEAR(object->rotation, -90, 3);
}

TEST_F(Bodies, CannotBeDraggedThroughAWall) {
    wall({640, 0, 1280, 0});
    const auto object = ball({640, 700});
    auto joint = physics->newTouchJoint(object, std::nullopt);
    // The target lies beyond the wall, so the joint keeps pulling while the ball must stop one
    // radius short of it.
    joint.setTarget({640, -500});
    scheduler.advance(2s);
    EXPECT_NEAR(object->y, 30, 1);
}

TEST_F(Bodies, JointsObjectsAndTheWorldEndInAnyOrder) {
    const auto gone = ball({0, 0});
    const auto kept = ball({300, 0});
    const auto fixed = wall({600, 0, 10, 10});
    auto ofGone = physics->newTouchJoint(gone, std::nullopt);
    auto ofKept = physics->newTouchJoint(kept, std::nullopt);
    auto ofFixed = physics->newTouchJoint(fixed, std::nullopt);
    gone->removeSelf();
    // Set once before the next step and once after it, as the joint's body is already gone both
    // times.
    ofGone.setTarget({1, 1});
    ofFixed.setTarget({1, 1});
    scheduler.advance(1s);
    ofGone.setTarget({2, 2});
    physics->applyLinearImpulse(gone, {1, 1});
    ofGone = physics->newTouchJoint(gone, std::nullopt);

    physics.reset();
    // This joint outlives the world it was made in; setting its target must do nothing.
    ofKept.setTarget({900, 900});
    scheduler.advance(1s);
    EXPECT_LT(distance(kept->position(), {300, 0}), 0.01f);
    EXPECT_EQ(fixed->position(), (Point{600, 0}));
}

} // namespace
} // namespace engine
