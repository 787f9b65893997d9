/*
 * Plays the puzzle as a two-state machine driven by taps: with no disc held a tap picks one, with
 * a disc held it places or returns it. The weight lists in `Game` decide what is legal and are
 * updated at once, while the engine animates the disc towards the matching slot. After a placing
 * tap the game is locked; the flag on the first column box tells the page's watcher, which later
 * calls back to unlock it and let go of the disc.
 */
#include "tolvankBase/games/hanoi.h"

#include "engine/display/rect.h"
#include "tolvankBase/motion/touch_force.h"
#include "tolvankBase/services/commonFuncs.h"
#include "tolvankBase/services/shared_context.h"

#include <algorithm>

namespace tolvank::hanoi {

namespace {

// The columns are 250 apart, as wide as their boxes, so neighbouring boxes meet without
// overlapping: the first spans 175 to 425, the second 425 to 675.
constexpr std::array<float, 3> pegX{300, 550, 800};

// Slot 1 lies at 700 - 75 * 4 = 400 and slot 4 at 700 - 75 = 625.
float slotY(int slot) {
    return 700 - 75.f * static_cast<float>(Frames::howMany - (slot - 1));
}

// The positions are left out because they differ for each move; `at` supplies them. Both
// "moveDrop" (100 + 100 + 300) and "drop" (300 + 200) last 500 ms, the delay `waitActAfter` uses
// before unlocking, so a change of these times has to be matched there.
SharedAniData makeTable() {
    return std::make_shared<AniData>(AniData{
        .aniStream = {{.name = "pick", .first = 1, .last = 1},
                      {.name = "moveDrop", .first = 2, .last = 4},
                      {.name = "drop", .first = 5, .last = 6}},
        .steps = {{.e = EaseCode::oba, .t = 300ms, .xs = 0.95f, .ys = 0.9f},
                  {.e = EaseCode::oq, .t = 100ms, .a = 0},
                  {.e = EaseCode::oba, .t = 100ms, .xs = 0.7f, .ys = 0.7f, .a = 0},
                  {.e = EaseCode::oba, .t = 300ms},
                  {.e = EaseCode::o, .t = 300ms},
                  {.e = EaseCode::ob, .t = 200ms}},
    });
}

// Fills in the place of one table step, numbered from 1 through the whole table and not within its
// stream.
StepPatch at(int step, Point place) {
    return {.step = step, .x = place.x, .y = place.y};
}

// The top slot of a peg that holds n discs, and the slot that a disc put on it goes to.
int topSlot(std::size_t n) {
    // Discs stack from slot 4 upwards: with three discs the top one is in slot 5 - 3 = 2, and
    // `freeSlot` gives 1 for the next. An empty peg yields 5 here, which is no slot, so callers
    // need at least one disc.
    return Frames::howMany + 1 - static_cast<int>(n);
}
int freeSlot(std::size_t n) {
    return std::min(Frames::howMany, Frames::howMany - static_cast<int>(n));
}

// `findMinNum` yields a position counted from 1, and 0 for an empty list. Since weights start at
// 1, a result of 0 can stand for "no disc".
int smallest(const std::vector<int>& weights) {
    const int position = findMinNum(weights);
    return position == 0 ? 0 : weights[position - 1];
}

void take(std::vector<int>& weights, int weight) {
    std::erase(weights, weight);
}

} // namespace

std::string_view pegName(Peg peg) {
    switch (peg) {
    case Peg::left: return "left";
    case Peg::middle: return "middle";
    case Peg::right: return "right";
    }
    return "";
}

Board init(Group& group) {
    Board board;
    for (int peg = 0; peg < 3; ++peg) {
        for (int slot = 1; slot <= Frames::howMany; ++slot) {
            const Point place{pegX[peg], slotY(slot)};
            board.frames.slots[peg][slot - 1] = place;
            // Not hit-testable, so that taps go to the column box and not to a slot.
            group.add<Rect>(Frame{place.x, place.y, 250, 75}, Color{1, 0, 0, 0})->isHitTestable = false;
        }
    }
    for (int peg = 0; peg < 3; ++peg) {
        auto box = group.add<Rect>(Frame{pegX[peg], 512.5f, 250, 300}, Color{0, 0, 1, 0.1f});
        box->name = fmt::format("hanoiButtons_{}", peg + 1);
        board.buttons.in[peg] = box;
    }
    return board;
}

void waitActAfter(SharedContext& context, const Ref<>& watched, int every, std::function<void()> unlock) {
    context.timerStash.every("waitActID", Milliseconds(std::max(every, 1)),
                             [&context, watched, unlock = std::move(unlock)] {
                                 if (!watched)
                                     return;
                                 WaitActVar& flag = watched->attach<WaitActVar>();
                                 if (!flag.waitActVar)
                                     return;
                                 // Cleared before the unlock is scheduled, so the next looks, a
                                 // few milliseconds later, do not schedule it again for the same
                                 // move.
                                 flag.waitActVar = false;
                                 context.timerStash.after("waitActUnlockID", 500ms, unlock);
                             });
}

std::shared_ptr<Game> cont(SharedContext& context, FlashAniAutoTarget& engine, const SharedFuncs& funcs,
                           const Frames& frames, const std::array<Ref<>, 4>& discs, const std::array<Ref<>, 3>& boxes) {
    if (std::ranges::any_of(discs, [](const Ref<>& disc) { return !disc; }) ||
        std::ranges::any_of(boxes, [](const Ref<>& box) { return !box; }) || !funcs.waitAct) {
        context.log("hanoi : a disc, a column box or waitAct is missing; the game does not start");
        return {};
    }
    auto made = std::make_shared<Game>();
    made->table = makeTable();

    for (int weight = 1; weight <= 4; ++weight) {
        const Ref<>& disc = discs[weight - 1];
        // The weight doubles as the slot number: disc 1 starts in the top slot and disc 4 at the
        // bottom, in line with the initial lists of `Game`.
        const Point place = frames.at(Peg::left, weight);
        disc->x = place.x;
        disc->y = place.y;
        disc->attach<Disc>() = {.weight = weight, .nowPos = Peg::left};
        engine.init(disc).addXY = false;
        engine.follow(disc);
    }

    const Ref<>& watched = boxes[0];
    // A flag left set by an earlier game would otherwise unlock this one without a move.
    watched->attach<WaitActVar>() = {};
    // The watcher and the tap handlers hold the game weakly. The caller must keep the returned
    // pointer, or taps stop having any effect.
    std::weak_ptr<Game> weak = made;
    funcs.waitAct(context, watched, 30, [weak] {
        if (auto held = weak.lock()) {
            held->hanoiPlayAvail = true;
            held->hanoiPick = 0;
        }
    });

    const auto tapped = [&context, &engine, frames, discs, watched, weak](Peg peg) {
        const std::shared_ptr<Game> game = weak.lock();
        if (!game)
            return;
        const Log& log = context.log;
        // A tap during a move is dropped. The lists already hold that move's result, so clearing
        // the held weight loses nothing.
        if (!game->hanoiPlayAvail) {
            log("hanoiPlayAvail is false now");
            game->hanoiPick = 0;
            return;
        }
        log("this cases is {}", pegName(peg));
        log("hanoiCases howMany : {} {} {}", game->on(Peg::left).size(), game->on(Peg::middle).size(),
            game->on(Peg::right).size());
        const auto play = [&](const Ref<>& disc, std::string_view stream, std::vector<StepPatch> patches) {
            engine.changeValue(disc,
                               {.aniData = game->table, .aniName = std::string(stream), .toData = std::move(patches)});
        };

        // First tap: the disc stays in its peg's list while held, and only its look changes. An
        // empty column leaves nothing held.
        if (game->hanoiPick == 0) {
            const int weight = smallest(game->on(peg));
            if (weight == 0)
                return;
            const Ref<>& disc = discs[weight - 1];
            const int slot = topSlot(game->on(peg).size());
            play(disc, "pick", {at(1, frames.at(peg, slot))});
            game->hanoiPick = weight;
            disc->attach<Disc>().nowPos = peg;
            log("pick the piece : {} {} {}", pegName(peg), slot, weight);
            return;
        }

        const Ref<>& disc = discs[game->hanoiPick - 1];
        const Peg source = disc->attach<Disc>().nowPos;
        std::vector<int>& from = game->on(source);
        std::vector<int>& to = game->on(peg);
        // Worked out before the lists change. The held disc still counts in `from`, so with three
        // discs there it is the top one, in slot 2.
        const Point own = frames.at(source, topSlot(from.size()));
        const int top = smallest(to);
        game->hanoiPlayAvail = false;
        if (to.empty()) {
            log("this room is empty");
            const Point slot4 = frames.at(peg, Frames::howMany);
            play(disc, "moveDrop", {at(2, own), at(3, slot4), at(4, slot4)});
            take(from, game->hanoiPick);
            to.push_back(game->hanoiPick);
        } else if (game->hanoiPick > top) {
            // The disc rises 50 and falls back into its own slot. Taking its weight out and adding
            // it again leaves the peg with the same discs.
            log("cannot move here / this is heavy then before");
            play(disc, "drop", {at(5, {own.x, own.y - 50}), at(6, own)});
            take(from, game->hanoiPick);
            from.push_back(game->hanoiPick);
        } else {
            // Tapping the source column again also ends here, since the held disc is that column's
            // own smallest. It needs its own slot, not the free one above; `from` and `to` are
            // then the same list, and the weight goes out and back in.
            const Point there = peg == source ? own : frames.at(peg, freeSlot(to.size()));
            play(disc, "moveDrop", {at(2, own), at(3, there), at(4, there)});
            take(from, game->hanoiPick);
            to.push_back(game->hanoiPick);
        }
        log("hanoiCases howMany : {} {} {}", game->on(Peg::left).size(), game->on(Peg::middle).size(),
            game->on(Peg::right).size());
        log("from {} to {}, weight {}", pegName(source), pegName(peg), game->hanoiPick);
        // Set last, once the lists and animations are in place; without it the game would stay
        // locked.
        if (watched)
            watched->attach<WaitActVar>().waitActVar = true;
    };

    for (std::size_t i = 0; i < boxes.size(); ++i)
        touchForce(boxes[i], {.forceEnd = [tapped, peg = pegs[i]](const TouchEvent&) { tapped(peg); }});
    return made;
}

} // namespace tolvank::hanoi
