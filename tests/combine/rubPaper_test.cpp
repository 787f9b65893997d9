#include "combine/rubPaper.h"
#include "engine/display/rect.h"
#include "tests/support/app/test_app.h"

#include <gmock/gmock.h>

namespace tolvank {
namespace {

using testing::FloatNear;

// A knob that a finger drags leftwards; the leaf shows the cut by its x, 100 per cut.
struct HandleOnAPage : testing::Test, tests::TestShell {
    FlashAniAutoTarget engine{context};
    Ref<> knob = named("knob", stage.add<Circle>(Point{1000, 600}, 30.f));
    Ref<> leaf = named("leaf", stage.add<Rect>(Frame{0, 0, 20, 20}));
    combine::rubPaper::Funcs funcs;

    void SetUp() override {
        knob->attach<DragHandle>(DragHandle{
            .follow_group = {leaf},
            .follow_data = PlainFollow{{{{.x = 100, .y = 300}, {.x = 200, .y = 300}, {.x = 300, .y = 300, .a = 0.5f}}}},
            .drag_ladder = 200,
            .howManyStep = 2,
        });
        funcs = combine::rubPaper::move(engine, {}, knob);
        funcs.ani_init();
        funcs.planet_drag();
    }
};

TEST_F(HandleOnAPage, TheFollowersStartOnCutOneAndSettleWhereTheKnobIsLetGo) {
    wait(1s);
    EXPECT_THAT(leaf->x, FloatNear(100, 0.5));
    EXPECT_THAT(leaf->y, FloatNear(300, 0.5));
    drag({1000, 600}, {740, 600}, 40 * frameTime); // 1.3 steps
    wait(3s);
    EXPECT_THAT(knob->x, FloatNear(600, 1)) << "on cut 3, two steps from rest";
    EXPECT_THAT(leaf->x, FloatNear(300, 1));
    EXPECT_THAT(leaf->alpha, FloatNear(0.5f, 0.01));
}

TEST_F(HandleOnAPage, TheKnobStaysOnItsRail) {
    // Exactly on a whole step going forward the reckoning reads the cut before; a rail a hair longer reaches the last.
    knob->attach<DragHandle>().howManyStep = 2.01f;
    press({1000, 600});
    for (float x = 990; x >= 100; x -= 10) {
        moveTo({x, 600 - (1000 - x) / 5});
        wait(frameTime);
    }
    wait(1s); // the knob catches up with the finger as far as its rail allows
    moveTo({95, 420});
    release();
    wait(3s);
    EXPECT_THAT(knob->y, FloatNear(600, 0.2));
    EXPECT_THAT(knob->x, FloatNear(600, 0.5)) << "no further than its last cut";
    EXPECT_THAT(leaf->x, FloatNear(300, 1));
}

TEST(HandleOfCorners, TheFollowersStandReshapedAtTheStartingCut) {
    tests::TestShell shell;
    FlashAniAutoTarget engine{shell.context};
    const Ref<> knob = named("knob", shell.stage.add<Circle>(Point{1000, 600}, 30.f));
    const Ref<Rect> page = named("page", shell.stage.add<Rect>(Frame{500, 300, 100, 100}));
    const Quad flat = rubPaper::restCorners({500, 300}, {100, 100});
    Quad folded = flat;
    folded[3] = folded[3] + Point{-40, 30}; // the top right corner turned in
    knob->attach<DragHandle>(DragHandle{.follow_group = {page},
                                        .follow_data = CornerFollow{{{flat, folded}}},
                                        .drag_ladder = 200,
                                        .howManyStep = 1,
                                        .step = 2});
    auto funcs = combine::rubPaper::move(engine, {}, knob);
    funcs.ani_init();
    funcs.planet_drag();
    shell.wait(500ms);
    EXPECT_EQ(page->path[3], (Point{-40, 30}));
    EXPECT_EQ(page->path[0], (Point{0, 0}));
    EXPECT_THAT(knob->x, FloatNear(800.1f, 0.01)) << "0.1 short of cut 2, on the rest side";
    shell.drag({800, 600}, {700, 600}, 10 * tests::TestEngine::frameTime);
    shell.wait(1s);
    EXPECT_EQ(page->path[3], (Point{-40, 30})) << "a drag leaves the corners where they were placed";
}

} // namespace
} // namespace tolvank
