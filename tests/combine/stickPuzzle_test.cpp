/*
 * Plays the stick puzzle with simulated fingers, as a row, a column and a grid. description()
 * writes the piece pictures and fills in the layout, make() turns that into a record, or into
 * nothing if it cannot be laid out, and move() makes the pieces draggable. The record holds two
 * views that must agree: slices is ordered by picture, while slicesBox_new says which picture lies
 * in each slot. Pictures and slots count from 1, the vectors from 0. The tests wait after each
 * step, since pieces glide to their places and lag behind the finger.
 */
#include "combine/stickPuzzle.h"
#include "tests/support/app/test_app.h"

#include <gmock/gmock.h>

namespace tolvank {
namespace {

using stickPuzzle::Way;
using testing::FloatNear;

struct Puzzle : testing::Test, tests::TestShell {
    FlashAniAutoTarget engine{context};
    Ref<Group> g_slices = named("g_slices", stage.add<Group>());
    Ref<Group> g_bingo = named("g_bingo", stage.add<Group>());
    std::vector<Ref<Emitter>> emitters;
    // Points to the emitters above, so the bursts the puzzle starts can be counted from the test.
    combine::stickPuzzle::Vars vars{.g_slices = g_slices, .g_bingo = g_bingo, .emitters = &emitters};
    // The numbers passed to makeSound, in order.
    std::vector<int> slides;

    stickPuzzle::Description description(int count, Way way) {
        // Writes exactly as many pictures as asked for, named leaf01.png, leaf02.png and so on.
        // Asking make() for more pieces than this finds no file for the rest.
        for (int n = 1; n <= count; ++n)
            writePng({fmt::format("leaf{:02}.png", n), Folder::documents}, {100, 100}, Color::hex(0x5aa469));
        return {.howManyStick = count,
                .stick_way = way,
                .stick_preFix = "leaf",
                .stick_width = 100,
                .stick_height = 100,
                .stick_width_first = 300,
                .stick_height_first = 200,
                .stick_ratio = 1.5f};
    }

    // Drags the piece slowly to the centre of the slot, lets the piece catch up, and lets go.
    void dragTo(const std::unique_ptr<stickPuzzle::Record>& record, int picture, Point to) {
        const Ref<Image>& piece = record->slices[picture - 1];
        // Takes hold of the piece where it stands now, which need not be the slot of its own
        // number.
        const Point from = piece->position();
        press(from);
        // Thirty small moves with a frame after each, so the piece passes its neighbours one at a
        // time and can swap with each.
        for (int i = 1; i <= 30; ++i) {
            moveTo(from + (to - from) * (static_cast<float>(i) / 30));
            wait(frameTime);
        }
        // The piece trails the finger; without these frames at the end it would be let go short of
        // the slot.
        for (int i = 0; i < 10; ++i) {
            moveTo(to);
            wait(frameTime);
        }
        release();
        wait(500ms);
    }
};

struct Ways : Puzzle, testing::WithParamInterface<std::pair<Way, int>> {};

TEST_P(Ways, ThePuzzleIsSolvedByDraggingAndThenLocksAndBursts) {
    // Runs once for each layout in the list below the test.
    const auto [way, count] = GetParam();
    auto record = combine::stickPuzzle::make(context, engine, {}, *g_slices, description(count, way), true);
    ASSERT_TRUE(record);
    auto funcs = combine::stickPuzzle::move(
        context, vars,
        {.makeSound = [this](int n) { slides.push_back(n); },
         .soundTag = [](std::string_view name) -> std::optional<int> { return name.back() - '0'; }},
        engine, {}, *record);
    // First the pieces appear, then they fly to their slots one after another; two seconds cover
    // the whole of it.
    funcs.slices_appear();
    funcs.slices_put_stepByStep();
    wait(2s);
    // Goes by slot here: whichever piece the board puts in a slot must stand at that slot's
    // centre.
    for (int slot = 1; slot <= count; ++slot) {
        EXPECT_THAT(record->at(slot)->position().x, FloatNear(record->centre(slot).x, 0.5)) << "flown in, " << slot;
        EXPECT_THAT(record->at(slot)->position().y, FloatNear(record->centre(slot).y, 0.5)) << "flown in, " << slot;
        EXPECT_THAT(record->at(slot)->alpha, FloatNear(1, 0.01));
    }
    // A piece dragged across a grid swaps with the pieces it passes, so it may take a few rounds.
    for (int round = 0; round < 4 && !record->solved(); ++round)
        for (int slot = 1; slot <= count; ++slot)
            if (record->slicesBox_new[slot - 1] != slot)
                dragTo(record, slot, record->centre(slot));
    wait(1s);
    // Goes by picture here: once solved, picture n lies in slot n, and its effect has been taken
    // off.
    for (int n = 1; n <= count; ++n) {
        EXPECT_EQ(record->slices[n - 1]->attach<stickPuzzle::Piece>().stepName, n);
        EXPECT_THAT(record->slices[n - 1]->x, FloatNear(record->centre(n).x, 0.5));
        EXPECT_THAT(record->slices[n - 1]->y, FloatNear(record->centre(n).y, 0.5));
        EXPECT_EQ(record->slices[n - 1]->effect.kind, Effect::Kind::none);
    }
    EXPECT_FALSE(slides.empty());
    EXPECT_TRUE(std::ranges::all_of(slides, [](int n) { return n >= 1 && n <= 5; }));
    // The puzzle is released many times on the way, but the success is reported once.
    EXPECT_EQ(logged("bingo! you made it"), 1);
    wait(1600ms);
    EXPECT_TRUE(context.timerStash.pending("game_bingoID")) << "bursts go on";
    EXPECT_GE(emitters.size(), 3u);
    // Locked: a drag moves nothing.
    const Point at = record->slices[0]->position();
    // The same kind of drag that moved pieces before; after the success they must stay where they
    // are.
    drag(at, at + Point{400, 400}, 20 * frameTime);
    wait(500ms);
    EXPECT_THAT(record->slices[0]->x, FloatNear(at.x, 0.01));
    EXPECT_THAT(record->slices[0]->y, FloatNear(at.y, 0.01));
}

// The grid needs a square number of pieces, hence 9.
INSTANTIATE_TEST_SUITE_P(Puzzle, Ways,
                         testing::Values(std::pair{Way::X, 5}, std::pair{Way::Y, 4}, std::pair{Way::XY, 9}),
                         [](const auto& param) {
                             switch (param.param.first) {
                             case Way::X: return "Row";
                             case Way::Y: return "Column";
                             case Way::XY: return "Grid";
                             }
                             // Reached by no listed way; it gives the function a value on every
                             // path.
                             return "";
                         });

TEST_F(Puzzle, ARowHoldsItsPiecesOnItsLine) {
    auto record = stickPuzzle::make(context, engine, {}, *g_slices, description(3, Way::X), true);
    ASSERT_TRUE(record);
    // Calls the inner move directly with no callbacks, so this test sees only the dragging.
    stickPuzzle::move(*record, engine, touchForce, {});
    wait(1s);
    const Ref<Image>& last = record->at(3);
    press(record->centre(3));
    for (int i = 1; i <= 10; ++i) {
        // Pulls right and down at once, 300 and 120 px in the end. The row lets neither through: x
        // stops at the last slot and y stays on the line at 200.
        moveTo(record->centre(3) + Point{30.f * i, 12.f * i});
        wait(frameTime);
    }
    EXPECT_THAT(last->x, FloatNear(record->centre(3).x - 0.1f, 0.01)) << "0.1 short of the last slot";
    EXPECT_THAT(last->y, FloatNear(200, 0.11)) << "never off the row";
    release();
}

TEST_F(Puzzle, AGridSwapsWithThePieceWhoseMarkerItReaches) {
    auto record = stickPuzzle::make(context, engine, {}, *g_slices, description(4, Way::XY), true);
    ASSERT_TRUE(record);
    // One marker for each slot of the two by two grid; reaching one is what sets off a swap.
    ASSERT_EQ(record->slices_dot.size(), 4u);
    stickPuzzle::move(*record, engine, touchForce, {});
    wait(1s);
    // The starting order is read from the board rather than assumed.
    const int first = record->slicesBox_new[0];
    const int last = record->slicesBox_new[3];
    dragTo(record, first, record->centre(4)); // corner to corner
    wait(1s);
    EXPECT_EQ(record->slicesBox_new[3], first);
    EXPECT_THAT(record->slices[first - 1]->y, FloatNear(record->centre(4).y, 0.5));
    // The dragged piece may swap with others on its way, so the one from the last slot can end up
    // in several places; it only has to be still on the board.
    EXPECT_NE(std::ranges::find(record->slicesBox_new, last), record->slicesBox_new.end());
    std::vector<int> board = record->slicesBox_new;
    // Sorting a copy shows a lost or doubled piece at once: after a faulty swap it might read 1,
    // 2, 2, 4.
    std::ranges::sort(board);
    EXPECT_EQ(board, (std::vector<int>{1, 2, 3, 4})) << "the board stays a permutation";
}

TEST_F(Puzzle, TwoFingersAtOnceLeaveTheBoardWholeAndThePiecesPlayable) {
    auto record = stickPuzzle::make(context, engine, {}, *g_slices, description(4, Way::X), true);
    ASSERT_TRUE(record);
    stickPuzzle::move(*record, engine, touchForce, {});
    wait(1s);
    press(record->centre(1), 0);
    press(record->centre(4), 1);
    for (int i = 1; i <= 20; ++i) {
        // The two fingers move towards each other, 300 px each, so their pieces meet and compete
        // for the same slots.
        moveTo(record->centre(1) + Point{15.f * i, 0}, 0);
        moveTo(record->centre(4) - Point{15.f * i, 0}, 1);
        wait(frameTime);
    }
    // Released in the opposite order to the presses.
    release(1);
    release(0);
    wait(1s);
    std::vector<int> board = record->slicesBox_new;
    std::ranges::sort(board);
    EXPECT_EQ(board, (std::vector<int>{1, 2, 3, 4}));
    for (int slot = 1; slot <= 4; ++slot)
        EXPECT_THAT(record->at(slot)->x, FloatNear(record->centre(slot).x, 0.5)) << "every piece settles in a slot";
    // Which piece ended in slot 1 depends on the swaps, so it is looked up before being dragged on
    // to slot 2.
    const int moved = record->slicesBox_new[0];
    dragTo(record, moved, record->centre(2));
    EXPECT_EQ(record->slicesBox_new[1], moved) << "a finger still drags";
}

TEST_F(Puzzle, APieceRefusesAPressWithinTenOfItsLast) {
    auto record = stickPuzzle::make(context, engine, {}, *g_slices, description(3, Way::X), true);
    ASSERT_TRUE(record);
    stickPuzzle::move(*record, engine, touchForce, {});
    wait(1s);
    tap(record->centre(2));
    // The second tap comes 9 ms after the first and is refused.
    wait(9ms);
    tap(record->centre(2));
    EXPECT_EQ(logged("cannot touch this button now"), 1);
    // Now 10 ms after the first tap but only 1 ms after the refused one. It is accepted, so a
    // refused press does not start the time anew.
    wait(1ms);
    tap(record->centre(2));
    tap(record->centre(3)); // Another piece keeps its own time.
    EXPECT_EQ(logged("cannot touch this button now"), 1);
}

TEST_F(Puzzle, APuzzleInOrderIsSolvedAtTheFirstReleaseOnly) {
    // A single piece can only lie in its own slot, which gives a puzzle that is in order from the
    // start.
    auto record = stickPuzzle::make(context, engine, {}, *g_slices, description(1, Way::X), true);
    ASSERT_TRUE(record);
    int bingos = 0;
    // The callbacks hold references to the counter and the record, so both must live as long as
    // the pieces can be touched.
    stickPuzzle::move(*record, engine, touchForce,
                      {.bingo = [&bingos] { ++bingos; }, .drag_lockAll = [&record] { lockAll(*record); }});
    wait(1s);
    EXPECT_EQ(record->slices[0]->effect.kind, Effect::Kind::none) << "in its own slot, in colour";
    EXPECT_EQ(bingos, 0) << "not solved before a release";
    tap(record->centre(1));
    EXPECT_EQ(bingos, 1);
    // Longer than the 10 ms during which a piece refuses a second press, so the next tap can only
    // fail because of the lock.
    wait(20ms);
    tap(record->centre(1)); // locked
    EXPECT_EQ(bingos, 1);
}

TEST_F(Puzzle, DescriptionsThatCannotBeLaidOutAreRefused) {
    // Writes four pictures; every case below is a copy of this valid description with one thing
    // changed.
    auto fine = description(4, Way::XY);
    struct Case {
        std::string_view why;
        stickPuzzle::Description d;
    };
    auto none = fine;
    none.howManyStick = 0;
    auto notSquare = fine;
    notSquare.howManyStick = 3;
    auto missing = fine;
    missing.stick_way = Way::X;
    missing.howManyStick = 5; // no fifth picture
    // The text of each case is part of the log line expected for it, so a refusal for another
    // reason fails the test.
    for (const Case& c : {Case{"no pieces", none}, Case{"no square", notSquare}, Case{"is missing", missing}}) {
        EXPECT_FALSE(stickPuzzle::make(context, engine, {}, *g_slices, c.d, true)) << c.why;
        EXPECT_EQ(logged(c.why), 1) << c.why;
    }
    // A refusal leaves nothing behind, not even the four pieces whose pictures do exist in the
    // last case.
    EXPECT_EQ(g_slices->memberCount(), 0u);
}

} // namespace
} // namespace tolvank
