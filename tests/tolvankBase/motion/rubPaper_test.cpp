/*
 * Drags a handle in steps and checks which cut its followers are sent to. The distance from rest
 * divided by drag_ladder is the travel; its whole part picks a pair of neighbouring cuts and the
 * rest blends between them. The DragHandle on the rubber carries the state from drag_began through
 * drag_move to drag_end, which picks the cut to settle on by the direction of the last movement.
 * The fixture records what followers and handle are told, so nothing has to be animated.
 */
#include "engine/display/rect.h"
#include "tests/support/engine/test_engine.h"
#include "tolvankBase/motion/rubPaper.h"

#include <gmock/gmock.h>

namespace tolvank {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

// Three cuts; a follower's x tells which cut it shows: cut n stands at x = 100 n.
struct Handle : testing::Test, tests::TestEngine {
    Ref<> rubber = stage.add<Rect>(Frame{1000, 400, 40, 40});
    Ref<> leaf = stage.add<Rect>(Frame{100, 100, 20, 20});
    std::vector<float> aimed; // The x that the leaf was last sent to, one entry per re-aim.
    std::optional<float> settledAt;
    // A reference to the data on the rubber itself, where the drag calls find it, so a test can
    // change the setup in place between them.
    DragHandle& handle = rubber->attach<DragHandle>(DragHandle{
        .follow_group = {leaf},
        .follow_data = PlainFollow{{{{.x = 100}, {.x = 200, .a = 0.5f}, {.x = 300, .a = 0}}}},
        .drag_ladder = 100,
        .rest = {1000, 400},
        .targets = {.follower = [this](const Ref<>&, const Cut& cut) { aimed.push_back(cut.x); },
                    .handle = [this](float x) { settledAt = x; }},
    });

    // The data has to be read once before a drag. A test that puts in other data and wants it to
    // play must read it again.
    void SetUp() override { ASSERT_TRUE(rubPaper::follow_data_read(handle.follow_data, leaf, 1, {100, 100}, log)); }

    // The handle moves with the finger, as the engine makes it; `travel` is in steps from rest, forward positive.
    void begin(double travel) {
        // Forward is to the left: travel 1.5 puts the handle at 850. The handle is moved first
        // because the event carries its new position.
        rubber->x = 1000 - static_cast<float>(travel * 100);
        rubPaper::drag_began({rubber, rubber->position()});
    }
    bool moveTo(double travel) {
        rubber->x = 1000 - static_cast<float>(travel * 100);
        return rubPaper::drag_move({rubber, rubber->position()});
    }
    float release() {
        rubPaper::drag_end({rubber, rubber->position()}, log);
        // Needs at least one aim in the list. Tests in which nobody is ever aimed therefore call
        // drag_end directly.
        return aimed.back();
    }
};

TEST_F(Handle, BetweenWholeStepsTheFollowersStandBetweenTwoCuts) {
    begin(0);
    moveTo(0.5);
    moveTo(1.5);
    // Travel 0 is cut 1, so 0.5 is halfway from 100 to 200, and 1.5 halfway from 200 to 300.
    EXPECT_THAT(aimed, ElementsAre(FloatNear(150, 0.01), FloatNear(250, 0.01)));
    EXPECT_EQ((std::pair{handle.nowCut, handle.willCut}), (std::pair{2, 3}));
}

TEST_F(Handle, SettlesOnTheNextCutOnlyPastATenthOfAStep) {
    struct Case {
        std::vector<double> path;
        float cutX;
    };
    for (const auto& [path, cutX] : {
             Case{{0.5, 1.05}, 200}, // forward, 5 % past cut 2: back on it
             Case{{0.5, 1.15}, 300}, // forward, 15 % past: on cut 3
             Case{{1.5, 1.05}, 200}, // backward, 95 % of the way from cut 3 down to cut 2
             Case{{1.5, 0.95}, 200}, // backward, 5 % below cut 2: back on it
             Case{{1.5, 0.85}, 100}, // backward, 15 % below: on cut 1
         }) {
        // A fresh handle forgets the cuts and direction of the case before but keeps the data that
        // SetUp has read. The step is left to its default, and the settle places below count on
        // 100.
        handle = DragHandle{.follow_group = handle.follow_group,
                            .follow_data = handle.follow_data,
                            .rest = handle.rest,
                            .targets = handle.targets};
        // The drag begins at the first travel of the path, so only the last movement sets the
        // direction: up from 0.5, or down from 1.5.
        begin(path.front());
        for (double travel : path)
            moveTo(travel);
        EXPECT_EQ(release(), cutX) << path.back();
        // Cut n belongs at 1000 - 100 (n - 1), so cut 3 puts the handle at 800.
        EXPECT_EQ(settledAt, 1000 - (cutX - 100)) << path.back();
    }
}

TEST_F(Handle, AReleaseRightAfterTurningBackSettlesByTheNewDirection) {
    begin(0);
    moveTo(1.0);
    moveTo(1.85);
    const auto aimedBefore = aimed.size();
    // The movement that changes direction is reported by true; it only switches the direction and
    // leaves the followers alone.
    EXPECT_TRUE(moveTo(1.8));
    EXPECT_EQ(aimed.size(), aimedBefore) << "the turning movement re-aims nobody";
    // Travel 1.8 shows most of the way to cut 3; going back it is 20 % short of cut 2, so it goes there, not to cut 1.
    EXPECT_EQ(release(), 200);
    // Going back counts from cut 3 at travel 2: at 1.8 a fifth of the step is done, more than a
    // tenth, so cut 2 it is, with the handle at 900.
    EXPECT_EQ(settledAt, 900);
}

TEST_F(Handle, TheMovementAfterATurnReAimsAgain) {
    begin(0);
    moveTo(1.85);
    EXPECT_TRUE(moveTo(1.8));
    EXPECT_FALSE(moveTo(1.5));
    EXPECT_THAT(aimed.back(), FloatNear(250, 0.01));
}

TEST_F(Handle, OnAWholeStepAfterGoingBackItShowsThatCut) {
    begin(2.5);
    moveTo(2.5);
    moveTo(2.3);
    moveTo(1.0);
    EXPECT_EQ((std::tuple{handle.nowCut, handle.willCut, handle.ratio}), (std::tuple{2, 1, 1.0}));
    EXPECT_THAT(aimed.back(), FloatNear(100, 0.01));
}

TEST_F(Handle, PastTheLastCutTheFollowersStopAndTheSettleComesBack) {
    begin(0);
    moveTo(1.5);
    // Travel 3.6 would blend cuts 4 and 5 out of three. The release then settles on the last cut
    // there is and takes the handle back to 800 with it.
    moveTo(3.6);
    EXPECT_THAT(aimed.back(), FloatNear(250, 0.01)) << "cut 5 does not exist, so the leaf keeps its last aim";
    EXPECT_EQ(release(), 300);
    EXPECT_EQ(settledAt, 800);
}

TEST_F(Handle, ATapWithoutMovementReturnsToTheCutItStoodOn) {
    begin(0);
    // The release aims the leaf even without any movement before it; release() would otherwise
    // find an empty list.
    EXPECT_EQ(release(), 100);
    EXPECT_EQ(settledAt, 1000);
}

TEST_F(Handle, UnevenOrEmptyDataMovesNothingAndSaysWhy) {
    // Followers are stepped through the cuts together, so their lists must be equally long. This
    // replaces the data that SetUp read and is deliberately not read again.
    handle.follow_data = PlainFollow{{{{.x = 1}, {.x = 2}}, {{.x = 1}}}};
    begin(0);
    moveTo(1.5);
    rubPaper::drag_end({rubber, rubber->position()}, log);
    EXPECT_FALSE(settledAt);
    EXPECT_EQ(logged("have 2 and 1 cuts"), 1);
    EXPECT_FALSE(rubPaper::follow_data_read(PlainFollow{}, leaf, 1, {}, log));
}

TEST_F(Handle, ALadderOfNothingIsRefused) {
    // Travel is distance divided by the step, so 0 has no answer. The move only returns false; the
    // reason is logged at drag_end, which is given the log.
    handle.drag_ladder = 0;
    begin(0);
    rubber->x = 900;
    EXPECT_FALSE(rubPaper::drag_move({rubber, rubber->position()}));
    rubPaper::drag_end({rubber, rubber->position()}, log);
    EXPECT_TRUE(aimed.empty());
    EXPECT_FALSE(settledAt);
    EXPECT_EQ(logged("drag_ladder must be more than 0"), 1);
}

TEST_F(Handle, CornerFollowersGetOffsetsFromTheirRestCorners) {
    const Quad rest = rubPaper::restCorners({100, 100}, {20, 20});
    Quad lifted = rest;
    lifted[3] = lifted[3] + Point{0, -30};
    std::vector<Quad> offsets;
    handle.follow_data = CornerFollow{{{rest, lifted}}};
    handle.targets.corners = [&](const Ref<>&, const Quad& offset) { offsets.push_back(offset); };
    // Read again because SetUp read the plain data; the corner lists are checked against the
    // leaf's rest place.
    ASSERT_TRUE(rubPaper::follow_data_read(handle.follow_data, leaf, 1, {100, 100}, log));
    begin(0);
    moveTo(0.5);
    // Corners are told as offsets from rest, not as places: halfway to a lift of 30 is -15 for the
    // one corner, and 0 for a corner that is the same in both cuts.
    EXPECT_EQ(offsets.back()[3], (Point{0, -15}));
    EXPECT_EQ(offsets.back()[0], (Point{0, 0}));
}

TEST_F(Handle, AFollowerRemovedWhileItMovesIsLeftAlone) {
    begin(0);
    moveTo(0.5);
    leaf->removeSelf();
    moveTo(1.5);
    // The handle's follow_group still holds the leaf after its removal, so it has to be passed
    // over when aiming: the one entry is from the move before.
    EXPECT_EQ(aimed.size(), 1u);
}

} // namespace
} // namespace tolvank
