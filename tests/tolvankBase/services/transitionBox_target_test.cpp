/*
 * Moves one small box with the tween runner and reads it partway through a step and at its end. A
 * step without a time of its own lasts 300 ms, so a wait of 150 ms lands in its middle.
 */
#include "engine/display/rect.h"
#include "tests/support/engine/test_engine.h"
#include "tolvankBase/services/transitionBox_target.h"

namespace tolvank {
namespace {

struct Runner : testing::Test, tests::TestEngine {
    TweenRunner TBT{log};
    Ref<Rect> box = stage.add<Rect>(Frame{100, 200, 10, 10});
};

TEST_F(Runner, WhatAStepLeavesOutGoesToTheFirstRest) {
    TBT.ready(box);
    box->moveTo({500, 500});
    box->alpha = 0.5f;
    box->rotation = 30;
    // The second ready() must not replace the rest position stored by the first. Only xs is given
    // below, so x runs from 500 back to 100 and passes 300 halfway.
    TBT.ready(box);
    TBT.move(box, {{.xs = 2}});
    wait(150ms);
    EXPECT_EQ(box->x, 300);
    wait(150ms);
    EXPECT_EQ(std::tuple(box->x, box->y, box->xScale, box->yScale, box->rotation, box->alpha),
              std::tuple(100, 200, 2, 1, 0, 1));
}

TEST_F(Runner, DelaysMakeASequence) {
    box->alpha = 0;
    TBT.move(box, {{}, {.t = 500ms, .a = 0, .d = 300ms}});
    wait(300ms);
    EXPECT_EQ(box->alpha, 1);
    // At 550 ms the second step has done 250 of its 500 ms.
    wait(250ms);
    EXPECT_FLOAT_EQ(box->alpha, 0.5f);
}

TEST_F(Runner, TheLastDescriptionWinsEvenIfEmpty) {
    bool ticked = false;
    TBT.move(box, {{.x = 0, .d = 100ms}, {.y = 0, .d = 100ms}});
    box->attach<TransitionStash>().timers.push_back(engine.scheduler.after(50ms, [&] { ticked = true; }));
    // An empty description still cancels both the delayed steps and the stashed timer.
    TBT.move(box, {});
    wait(1s);
    EXPECT_EQ(box->position(), (Point{100, 200}));
    EXPECT_FALSE(ticked);
    EXPECT_EQ(logged("there are not data for move"), 1);
}

TEST_F(Runner, ACubeStepMovesOnlyTheCorners) {
    box->alpha = 0.5f;
    TBT.moveCube(box, {{.corners = {{{-4, 8}}}}});
    wait(150ms);
    EXPECT_EQ(box->path[0], (Point{-2, 4}));
    EXPECT_EQ(box->alpha, 0.5f);
}

} // namespace
} // namespace tolvank
