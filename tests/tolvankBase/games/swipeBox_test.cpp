/*
 * Drives boxes that answer a swipe by sliding out one of four arms and noting the side the ball is
 * on, opposite to the swipe. init prepares a box and move, called after it, makes it listen; the
 * noted side lives in the BoxState attached to the box object. compareAct watches a pair of boxes
 * and resets both once each holds a ball.
 */
#include "engine/display/rect.h"
#include "tests/support/app/test_app.h"
#include "tolvankBase/games/swipeBox.h"

#include <gmock/gmock.h>

namespace tolvank {
namespace {

using swipeBox::Ball;
using testing::FloatNear;

struct SwipeBox : testing::Test, tests::TestShell {
    FlashAniAutoTarget engine{context};
    swipeBox::Box box = make("items_02_01", 400);
    // Built the same way under another name, on which a swipe plays nothing; a test that needs its
    // ball sets the state by hand.
    swipeBox::Box other = make("other", 900);

    swipeBox::Box make(const std::string& name, float x) {
        const auto part = [&](std::string_view what, Frame frame) {
            return named(fmt::format("{}_{}", name, what), stage.add<Rect>(frame, Color::hex(0x5aa469)));
        };
        swipeBox::Box made{
            .armLeft = part("armLeft", {x, 400, 60, 20}),
            .armDown = part("armDown", {x, 400, 20, 60}),
            .armRight = part("armRight", {x, 400, 60, 20}),
            .armUp = part("armUp", {x, 400, 20, 60}),
            .hintRight = part("hintRight", {x + 100, 400, 20, 20}),
            .hintUp = part("hintUp", {x, 300, 20, 20}),
            .hintLeft = part("hintLeft", {x - 100, 400, 20, 20}),
            .hintDown = part("hintDown", {x, 500, 20, 20}),
        };
        made.box = named(name, stage.add<Rect>(Frame{x, 400, 160, 160}, Color::hex(0xf2b632)));
        EXPECT_TRUE(swipeBox::init(engine, made, log));
        swipeBox::move(context, engine, made);
        return made;
    }
    Ball ball(const swipeBox::Box& which) const { return which.box->attach<swipeBox::BoxState>().haveBall; }
    void swipe(Point by) { drag({400, 400}, Point{400, 400} + by, 5 * frameTime); }
};

TEST_F(SwipeBox, EachWayOfSwipingSlidesItsArmAndRecordsTheOppositeSide) {
    struct Case {
        Point by;
        Ref<> swipeBox::Box::*arm;
        Point out;
        Ball side;
        std::string_view line;
    };
    // The larger axis decides: {-120, 30} goes left since 120 > 30, while {40, -40} is a tie and
    // goes up. A single unit is already a swipe, and the arm travels 209 units however long the
    // swipe was.
    const Case cases[] = {
        {{-120, 30}, &swipeBox::Box::armLeft, {-209, 0}, Ball::right, "gapx 1"},
        {{1, 0}, &swipeBox::Box::armRight, {209, 0}, Ball::left, "gapx 2"},
        {{40, -40}, &swipeBox::Box::armUp, {0, -209}, Ball::bottom, "gapy 1"}, // a tie goes up or down
        {{0, 1}, &swipeBox::Box::armDown, {0, 209}, Ball::top, "gapy 2"},
    };
    // The cases share one box, so from the second on, the arm of the case before is still out and
    // has to go back; the inner loop checks that.
    for (const Case& c : cases) {
        swipe(c.by);
        wait(1200ms);
        const Ref<>& arm = box.*(c.arm);
        EXPECT_EQ(ball(box), c.side) << c.line;
        EXPECT_THAT(arm->x - 400, FloatNear(c.out.x, 0.5)) << c.line;
        EXPECT_THAT(arm->y - 400, FloatNear(c.out.y, 0.5)) << c.line;
        EXPECT_THAT(arm->alpha, FloatNear(1, 0.01)) << c.line;
        EXPECT_EQ(logged(c.line), 1);
        for (const Ref<>& other : box.moving()) {
            if (other != arm && other != box.box) {
                EXPECT_THAT(other->alpha, FloatNear(0, 0.01)) << "the others go back, " << c.line;
            }
        }
    }
}

TEST_F(SwipeBox, TheSameWayAgainOnlyKnocksAndTheHintStaysHidden) {
    swipe({-100, 0});
    wait(1200ms);
    press({400, 400});
    moveTo({300, 400});
    EXPECT_THAT(box.hintLeft->alpha, FloatNear(0, 0.001)) << "that way holds the ball already";
    moveTo({400, 300});
    EXPECT_THAT(box.hintUp->alpha, FloatNear(1, 0.001));
    // After trying upwards the finger returns to the left before the release, so the way that
    // holds the ball already is played again.
    moveTo({300, 400});
    release();
    wait(250ms);
    // At 250 ms the arm has been drawn in by about 50 units from its rest at -209, then it goes
    // out again.
    EXPECT_THAT(box.armLeft->x - 400, FloatNear(-159, 3)) << "it knocks";
    wait(600ms);
    EXPECT_THAT(box.armLeft->x - 400, FloatNear(-209, 0.5));
    EXPECT_EQ(ball(box), Ball::right);
    for (const Ref<>& hint : box.hints())
        EXPECT_EQ(hint->alpha, 0);
}

TEST_F(SwipeBox, ATapAndABoxOfAnotherNamePlayNothing) {
    swipe({0, 0});
    // 200 units are plenty for a swipe, so only the box it starts on keeps it silent.
    drag({900, 400}, {700, 400}, 5 * frameTime);
    wait(1s);
    EXPECT_EQ(ball(box), Ball::wait);
    EXPECT_EQ(ball(other), Ball::wait);
    EXPECT_EQ(logged("gap"), 0);
}

TEST_F(SwipeBox, ThePairIsResetOnTheFifrtyFirstTickAfterBothHoldABall) {
    auto pair = std::make_shared<swipeBox::Pair>(swipeBox::Pair{.boxes = {box, other}});
    swipeBox::compareAct(context, engine, pair);
    swipe({-100, 0});
    wait(1200ms);
    EXPECT_FALSE(pair->ready) << "only one holds a ball";
    other.box->attach<swipeBox::BoxState>().haveBall = Ball::top; // the page gives the other its ball
    wait(300ms);
    EXPECT_TRUE(pair->ready);
    swipe({100, 0}); // swipes meanwhile do not delay the reset
    EXPECT_TRUE(waitUntil([&] { return !pair->ready; }, 400ms));
    EXPECT_EQ(ball(box), Ball::wait);
    EXPECT_EQ(ball(other), Ball::wait);
    EXPECT_EQ(pair->count, 0);
    // The state is cleared at once, but the arm still needs time to fade and slide back to 400.
    wait(1s);
    EXPECT_THAT(box.armRight->alpha, FloatNear(0, 0.01));
    EXPECT_THAT(box.armRight->x, FloatNear(400, 0.5));
}

TEST_F(SwipeBox, OnlyTheFingerThatPressedFirstSwipes) {
    display.touches().multitouch = true;
    press({400, 400}, 0);
    press({420, 400}, 1);
    moveTo({300, 400}, 1); // a second finger, leftwards
    release(1);
    // Finger 0 ends 100 units up, which puts the ball at the bottom; a gapx line would mean that
    // finger 1 had been heard.
    moveTo({400, 380}, 0);
    moveTo({400, 300}, 0); // the first, upwards
    release(0);
    wait(1s);
    EXPECT_EQ(ball(box), Ball::bottom);
    EXPECT_EQ(logged("gapy 1"), 1);
    EXPECT_EQ(logged("gapx"), 0);
}

TEST_F(SwipeBox, ABoxWithAnObjectMissingIsRefused) {
    swipeBox::Box some = box;
    // A copy of the references, so emptying one here leaves the fixture's box whole.
    some.hintDown = {};
    EXPECT_FALSE(swipeBox::init(engine, some, log));
}

} // namespace
} // namespace tolvank
