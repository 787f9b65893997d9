/*
 * Drags a leaf about through the swipe calls and checks where it comes to rest. Every test first
 * registers the leaf with init(), whose options set how far it may go from its place at that time,
 * and then goes through start(), swiping() and, for a release, swipeEnd(). The leaf eases towards
 * its aim instead of jumping, so positions are read after a long wait and mostly with a tolerance.
 */
#include "engine/display/rect.h"
#include "tests/support/app/test_app.h"
#include "tolvankBase/motion/itemSwipe.h"

#include <gmock/gmock.h>

namespace tolvank {
namespace {

struct DragFollow : testing::Test, tests::TestShell {
    ItemSwipe swipe{context};
    Ref<Rect> leaf = named("leaf", stage.add<Rect>(Frame{600, 400, 40, 40}));

    /// A press at the leaf, a move by `by`, and time for the easing.
    void dragBy(Point by, bool release = true, bool stop = false) {
        // start() comes before the move. The move is the difference between position and start, so
        // `by` counts from wherever the leaf stands now. With release = false the swipe is left
        // open and the caller ends it.
        swipe.start(leaf);
        const Point from = leaf->position();
        swipe.swiping({.phase = TouchPhase::moved, .position = from + by, .start = from, .target = leaf}, leaf);
        wait(3s);
        if (release) {
            swipe.swipeEnd(leaf, stop);
            wait(3s);
        }
    }
};

TEST_F(DragFollow, AnAxisWithoutLimitsNeverMoves) {
    swipe.init(leaf, "leaf", SwipeOptions{.limitX = {0, 0}, .limitY = {-100, 100}});
    dragBy({300, 50}, false);
    EXPECT_EQ(leaf->x, 600);
    EXPECT_NEAR(leaf->y, 450, 0.5);

    // Registered again without options, neither axis has limits, so both stay put, y at the 450 it
    // had reached.
    swipe.init(leaf, "leaf");
    dragBy({300, 300}, false);
    EXPECT_NEAR(leaf->x, 600, 0.01);
    EXPECT_NEAR(leaf->y, 450, 0.01);
}

TEST_F(DragFollow, WithoutSpacesTheDragIsUnboundedAndTheReleaseComesBack) {
    swipe.init(leaf, "leaf", SwipeOptions{.limitX = {-200, 200}, .limitY = {-200, 200}, .leftSpace = 0});
    dragBy({500, 0}, false);
    // 600 + 500, although the limit is at 800: with leftSpace 0 the limits act only on release.
    EXPECT_NEAR(leaf->x, 1100, 0.5);
    swipe.swipeEnd(leaf, false);
    wait(3s);
    EXPECT_NEAR(leaf->x, 800, 0.5);
}

TEST_F(DragFollow, TheDefaultSpacesWidenTheBoxOnOneSide) {
    swipe.init(leaf, "leaf", SwipeOptions{.limitX = {-200, 200}, .limitY = {-200, 200}});
    dragBy({-500, 0}, false);
    // The limits alone would give 400 to 800. With the default spaces the drag is held between 401
    // and 801, and the release then brings 801 back to 800.
    EXPECT_NEAR(leaf->x, 401, 0.5);
    swipe.swipeEnd(leaf, false);
    wait(3s);
    dragBy({+900, 0}, false);
    EXPECT_NEAR(leaf->x, 801, 0.5);
    swipe.swipeEnd(leaf, false);
    wait(3s);
    EXPECT_NEAR(leaf->x, 800, 0.5);
}

TEST_F(DragFollow, AStopLeavesItWhereItIs) {
    swipe.init(leaf, "leaf", SwipeOptions{.limitX = {-200, 200}, .limitY = {-200, 200}, .leftSpace = 0});
    dragBy({500, 0}, true, true);
    // Without the stop flag this release would ease back to 800.
    EXPECT_NEAR(leaf->x, 1100, 0.5);
}

TEST_F(DragFollow, TheTiltMovesTheTarget) {
    swipe.init(leaf, "leaf", SwipeOptions{.limitX = {-300, 300}, .limitY = {-1, 1}, .accHave = true});
    // A pull of 0.1 shifts the leaf by 128 the other way. That is well inside the limit of 300, so
    // the limit does not hide the amount.
    engine.device.gravity = {0.1f, 0};
    swipe.start(leaf);
    swipe.swipeEnd(leaf, false); // The tilt follows again after a release.
    wait(3s);
    EXPECT_NEAR(leaf->x, 600 - 128, 0.5);
}

TEST_F(DragFollow, TheLastDropTargetThatOverlapsWins) {
    std::vector<Ref<>> targets, glows;
    // The leaf covers 580 to 620. The first two targets cover 570 to 610 and 590 to 630 and
    // overlap it; the third starts at 880.
    for (const float x : {590.f, 610.f, 900.f}) {
        targets.push_back(stage.add<Rect>(Frame{x, 400, 40, 40}));
        glows.push_back(stage.add<Rect>(Frame{x, 500, 10, 10}));
    }
    swipe.init(leaf, "leaf",
               SwipeOptions{.limitX = {-200, 200}, .limitY = {-200, 200}, .anotherItems = targets, .showItems = glows});
    swipe.start(leaf);
    swipe.swiping({.phase = TouchPhase::moved, .position = {600, 400}, .start = {600, 400}, .target = leaf}, leaf);
    // Targets count from 1. Both overlapped ones light up their glow at 1, but only the later one
    // is kept as the hit; the glow of the third is at 0.5.
    EXPECT_EQ(leaf->attached<SwipeItem>()->preGotItemNum, 2);
    EXPECT_EQ(std::tuple(glows[0]->alpha, glows[1]->alpha, glows[2]->alpha), std::tuple(1, 1, 0.5f));
}

TEST_F(DragFollow, FollowersCopyAShareOfTheLeader) {
    swipe.init(leaf, "leaf", SwipeOptions{.limitX = {-400, 400}, .limitY = {-400, 400}, .leftSpace = 0});
    auto hill = named("hill", stage.add<Rect>(Frame{100, 100, 40, 40}));
    swipe.followReady({hill}, false, false, std::array<float, 4>{-500, 500, -500, 500});
    // Written after followReady() and before the follow starts, so that spaces do not change the
    // hill's aim.
    hill->attach<SwipeItem>().leftSpace = 0;
    hill->attach<SwipeItem>().noSpace = true;
    dragBy({200, 0}, false);
    swipe.moveShow({.draw = leaf, .follow = {hill}, .speedX = {-0.5f}, .speedY = {0}});
    wait(3s);
    // The leaf goes 200 to the right, so at a speed of -0.5 the hill goes 100 to the left, from
    // 100 to 0. Reading the leaf's real x keeps its own easing remainder out of the check.
    EXPECT_NEAR(hill->x, 100 - 0.5 * (leaf->x - 600), 1);
}

} // namespace
} // namespace tolvank
