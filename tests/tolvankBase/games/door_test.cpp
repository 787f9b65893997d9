/*
 * Runs the door through its timed animations on a test stage and checks its two pictures and the
 * touch gate together. door::open and door::close only start the animations on the holder's
 * pieces, so each test waits before it looks at the result. Vars carries the setting for the
 * automatic gate, while the gate itself is read from context.book.
 */
#include "tests/support/app/test_app.h"
#include "tolvankBase/games/door.h"

#include <gmock/gmock.h>

namespace tolvank {
namespace {

using testing::FloatNear;

struct Door : testing::Test, tests::TestShell {
    FlashAniAutoTarget engine{context};
    door::Holder holder;
    door::Vars vars;
    Ref<Group> group = door::doorMake(stage, holder);

    void SetUp() override { door::init(vars, holder, context, engine); }
};

TEST_F(Door, OpeningSwingsThePieceAwayFadesThePanelAndOpensTheGate) {
    // Has to be set before open: the gate opens by itself only with it, as the next test shows by
    // leaving it out.
    vars.touchAvail_auto = true;
    door::open(vars, holder, engine);
    wait(600ms);
    EXPECT_GT(holder.door_nip->y, 400 + 100) << "the front piece swings down";
    EXPECT_THAT(holder.door_back->alpha, FloatNear(1, 0.001)) << "the panel waits a second";
    EXPECT_FALSE(context.book.touchAvail);
    wait(1200ms);
    EXPECT_THAT(holder.door_back->alpha, FloatNear(0, 0.001));
    EXPECT_THAT(holder.door_nip->alpha, FloatNear(0, 0.001));
    EXPECT_THAT(holder.door_nip->y, FloatNear(400 - 500, 0.5)) << "parked above, out of sight";
    EXPECT_TRUE(context.book.touchAvail);
    EXPECT_EQ(logged("touch is now avail totally"), 1);

    door::close(vars, context, holder, engine);
    EXPECT_FALSE(context.book.touchAvail);
    wait(1200ms);
    EXPECT_THAT(holder.door_back->alpha, FloatNear(1, 0.001));
    EXPECT_THAT(holder.door_nip->alpha, FloatNear(1, 0.001));
    EXPECT_THAT(holder.door_nip->y, FloatNear(400, 0.5));
    EXPECT_THAT(holder.door_nip->xScale, FloatNear(1, 0.001));
}

TEST_F(Door, WithoutTheAutomaticGateItStaysShutAndSaysSo) {
    door::open(vars, holder, engine);
    wait(2s);
    EXPECT_FALSE(context.book.touchAvail);
    EXPECT_EQ(logged("need to open the door menually"), 1);
}

TEST_F(Door, ClosingBeforeThePanelFadesKeepsItAndTheGateShut) {
    vars.touchAvail_auto = true;
    door::open(vars, holder, engine);
    // Half of the panel's one-second wait, so close comes while the fade is still pending; the
    // three seconds afterwards would expose a fade that ran late.
    wait(500ms);
    door::close(vars, context, holder, engine);
    wait(3s);
    EXPECT_THAT(holder.door_back->alpha, FloatNear(1, 0.001));
    EXPECT_FALSE(context.book.touchAvail);
    EXPECT_EQ(logged("touch is now avail totally"), 0);
}

} // namespace
} // namespace tolvank
