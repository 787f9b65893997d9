/*
 * Plays the tower puzzle through touches: a tap on one column picks its top disc, a tap on another
 * puts it there. Each test starts with four discs on the left peg, then compares the game's lists
 * per peg with where the discs stand on the stage. A put, accepted or refused, locks play while
 * the disc moves, so a test has to wait for the unlock before its next pick.
 */
#include "engine/display/rect.h"
#include "tests/support/app/test_app.h"
#include "tolvankBase/games/hanoi.h"

#include <gmock/gmock.h>

namespace tolvank {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

struct Tower : testing::Test, tests::TestShell {
    FlashAniAutoTarget engine{context};
    hanoi::Board board = hanoi::init(stage);
    std::array<Ref<>, 4> discs;
    std::shared_ptr<hanoi::Game> game;

    void SetUp() override {
        // Weight runs from 1 to 4 and the index is weight - 1; widths grow from 120 to 240, so
        // disc 1 is the smallest. The 0, 0 position does not matter, because cont puts the discs
        // on their slots.
        for (int weight = 1; weight <= 4; ++weight)
            discs[weight - 1] = named(fmt::format("disc_{}", weight),
                                      stage.add<Rect>(Frame{0, 0, 80.f + 40 * weight, 60}, Color::hex(0xe2683f)));
        game = hanoi::cont(context, engine, {.waitAct = hanoi::waitActAfter}, board.frames, discs, board.buttons.in);
        ASSERT_TRUE(game);
    }

    void tapColumn(hanoi::Peg peg) {
        // Row 3 is just a height inside the column; the tap counts for the peg, whichever discs it
        // holds.
        const Point at = board.frames.at(peg, 3);
        press(at);
        release();
        wait(50ms);
    }
    // Picks the top of one peg, puts it on another and waits for the unlock.
    void move(hanoi::Peg from, hanoi::Peg to) {
        tapColumn(from);
        tapColumn(to);
        wait(700ms);
    }
    Point where(int weight) const { return {discs[weight - 1]->x, discs[weight - 1]->y}; }
};

using enum hanoi::Peg;

TEST_F(Tower, TheWholeTowerGoesOntoAnotherPeg) {
    for (int weight = 1; weight <= 4; ++weight)
        EXPECT_THAT(where(weight).y, FloatNear(board.frames.at(left, weight).y, 0.01));
    // Fifteen moves carry four discs from the left to the right.
    const auto solve = [this](auto&& self, int n, hanoi::Peg from, hanoi::Peg to, hanoi::Peg by) -> void {
        // Clear n - 1 discs to the spare peg, move the largest, bring the others back on top. For
        // n = 4 that makes 2 * 2 * 2 * 2 - 1 = 15 calls of move.
        if (n == 0)
            return;
        self(self, n - 1, from, by, to);
        move(from, to);
        self(self, n - 1, by, to, from);
    };
    solve(solve, 4, left, right, middle);
    EXPECT_THAT(game->on(left), IsEmpty());
    EXPECT_THAT(game->on(right), UnorderedElementsAre(1, 2, 3, 4));
    for (int weight = 1; weight <= 4; ++weight) {
        const Point slot = board.frames.at(right, weight);
        EXPECT_THAT(where(weight).x, FloatNear(slot.x, 0.01)) << weight;
        EXPECT_THAT(where(weight).y, FloatNear(slot.y, 0.01)) << weight;
        EXPECT_THAT(discs[weight - 1]->alpha, FloatNear(1, 0.001));
    }
    EXPECT_TRUE(game->hanoiPlayAvail);
}

TEST_F(Tower, APickOnAnEmptyColumnDoesNothingAndAHeavyDiscBouncesBack) {
    tapColumn(middle);
    EXPECT_EQ(game->hanoiPick, 0);
    move(left, middle); // disc 1 onto the middle
    tapColumn(left);    // disc 2 held
    EXPECT_EQ(game->hanoiPick, 2);
    tapColumn(middle); // onto disc 1: refused
    EXPECT_FALSE(game->hanoiPlayAvail);
    wait(150ms);
    // Some 200 ms after the refused tap, counting the 50 ms in tapColumn, the disc is in mid-hop;
    // a smaller y is higher.
    EXPECT_LT(where(2).y, board.frames.at(left, 2).y - 10) << "it hops up";
    wait(700ms);
    EXPECT_THAT(where(2).y, FloatNear(board.frames.at(left, 2).y, 0.01));
    EXPECT_THAT(game->on(left), UnorderedElementsAre(2, 3, 4));
    EXPECT_THAT(game->on(middle), ElementsAre(1));
    EXPECT_EQ(game->hanoiPick, 0) << "nothing is held after the unlock";
    EXPECT_TRUE(game->hanoiPlayAvail);
}

TEST_F(Tower, TapsWhileAMovePlaysAreRefusedAndTheGameUnlocksAfterwards) {
    tapColumn(left);
    tapColumn(right);
    tapColumn(middle); // during the move
    press(board.frames.at(middle, 3), 0);
    press(board.frames.at(right, 3), 1); // two fingers at once
    release(1);
    release(0);
    // A lower bound on purpose: the tap on the middle and the two-finger presses all fall within
    // the lock.
    EXPECT_GE(logged("hanoiPlayAvail is false now"), 2);
    wait(700ms);
    EXPECT_THAT(game->on(right), ElementsAre(1));
    move(left, middle); // a fresh pick is needed, and works
    EXPECT_THAT(game->on(middle), ElementsAre(2));
    // Putting a disc back on its own column is a move in place.
    move(middle, middle);
    EXPECT_THAT(game->on(middle), ElementsAre(2));
    // Row 4 is the bottom slot: disc 2, alone on its peg, stands there and not in the row of its
    // weight.
    EXPECT_THAT(where(2).y, FloatNear(board.frames.at(middle, 4).y, 0.01));
}

TEST_F(Tower, NoStormOfTwoFingersBreaksTheRules) {
    display.touches().multitouch = true;
    // A fixed seed repeats the same 200 rounds on every run, so a failure can be reproduced.
    Random chance(11);
    const auto column = [&] { return board.frames.at(std::array{left, middle, right}[chance.between(0, 2)], 3); };
    for (int round = 0; round < 200; ++round) {
        const FingerId finger = chance.between(0, 1);
        press(column(), finger);
        // Moves the other finger, which may not even be down. With one round in four leaving its
        // finger pressed, this makes stray and overlapping events.
        if (chance.between(0, 1) == 0)
            moveTo(column(), 1 - finger);
        if (chance.between(0, 3) > 0)
            release(finger);
        wait(Milliseconds(chance.between(0, 400)));
    }
    for (const FingerId finger : {0, 1})
        release(finger);
    wait(1s);
    // Every disc is on one peg, each peg holds its discs smallest on top, and the game takes taps again.
    std::vector<int> all;
    for (const auto peg : {left, middle, right}) {
        const auto& weights = game->on(peg);
        all.insert(all.end(), weights.begin(), weights.end());
        std::vector<int> bySize = weights;
        // The order inside the game's list is not relied on; sorting by weight lets neighbours be
        // compared by height.
        std::ranges::sort(bySize);
        for (std::size_t k = 1; k < bySize.size(); ++k)
            EXPECT_LT(where(bySize[k - 1]).y, where(bySize[k]).y) << "a smaller disc stands above a larger one";
    }
    EXPECT_THAT(all, UnorderedElementsAre(1, 2, 3, 4));
    EXPECT_TRUE(game->hanoiPlayAvail);
}

TEST_F(Tower, AGameWithoutItsDiscsIsRefused) {
    std::array<Ref<>, 4> some = discs;
    some[2] = {};
    EXPECT_FALSE(hanoi::cont(context, engine, {.waitAct = hanoi::waitActAfter}, board.frames, some, board.buttons.in));
    // Here the discs are complete but the options lack waitAct, which is refused as well.
    EXPECT_FALSE(hanoi::cont(context, engine, {}, board.frames, discs, board.buttons.in));
}

} // namespace
} // namespace tolvank
