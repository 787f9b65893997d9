// A Tower of Hanoi of four discs on three pegs, played by tapping columns: the first tap picks the top disc of a
// column, the second puts it on another column when the rules allow, and bounces it back in place when they do not.
// The discs move only through the tween-and-force engine. The widget counts no moves and does not notice a finished
// tower; the page may look at `hanoiCases` for that.
//
//     auto board = hanoi::init(*g_tower);
//     auto game = hanoi::cont(context, engine, {.waitAct = hanoi::waitActAfter}, board.frames, discs,
//     board.buttons.in);
#pragma once

#include "tolvankBase/motion/flashAniAutoTarget.h"

#include <array>
#include <memory>
#include <vector>

namespace tolvank::hanoi {

enum class Peg { left, middle, right };
inline constexpr std::array<Peg, 3> pegs{Peg::left, Peg::middle, Peg::right};
std::string_view pegName(Peg peg);

/// Per peg four slots, slot 1 the top and slot 4 the bottom, each an invisible 250 x 75 rectangle.
struct Frames {
    static constexpr int howMany = 4;
    std::array<std::array<Point, howMany>, 3> slots{};

    Point at(Peg peg, int slot) const { return slots[static_cast<int>(peg)][slot - 1]; }
};

/// The three column boxes, left to right: touchable objects that each cover the four slots of a peg.
struct Buttons {
    static constexpr int howMany = 3;
    std::array<Ref<>, howMany> in;
};

struct Board {
    Frames frames;
    Buttons buttons;
};

/// Makes the slots and the three column boxes (tinted blue at alpha 0.1) in the group.
Board init(Group& group);

/// What the widget keeps on each disc.
struct Disc {
    int weight = 0;         ///< 1 the smallest.
    Peg nowPos = Peg::left; ///< The peg it was last picked from.
};

/// Set on the watched object by the widget after each move; the page's `waitAct` clears it.
struct WaitActVar {
    bool waitActVar = false;
};

/// The page's watcher: runs `unlock` once after each time the widget sets the watched object's `waitActVar`, no
/// sooner than the 500 ms that a move takes, and clears the flag again. `every` is the widget's number 30.
using WaitAct =
    std::function<void(SharedContext& context, const Ref<>& watched, int every, std::function<void()> unlock)>;

/// A `waitAct` that a page may pass: it looks at the flag every `every` ms, and unlocks 500 ms after it sees it set.
/// Its timers live in the page's timer stash under "waitActID" and "waitActUnlockID".
void waitActAfter(SharedContext& context, const Ref<>& watched, int every, std::function<void()> unlock);

/// What the widget needs of the page's shared functions.
struct SharedFuncs {
    WaitAct waitAct;
};

/// The state of one game.
struct Game {
    /// The weights on each peg; the smallest is always the top disc.
    std::array<std::vector<int>, 3> hanoiCases{{{1, 2, 3, 4}, {}, {}}};
    bool hanoiPlayAvail = true; ///< False while a move plays.
    int hanoiPick = 0;          ///< The weight of the disc held; 0 for none.
    SharedAniData table;        ///< The discs' shared tween table, in the slots' coordinates.

    std::vector<int>& on(Peg peg) { return hanoiCases[static_cast<int>(peg)]; }
};

/// Starts the game: the four discs (disc i of weight i, each with a name of its own, in the slots' group) go onto the
/// left peg, and the column boxes, left to right, take taps. Refused with a log line, returning nothing, when a disc or
/// a box is missing or `waitAct` is unset.
std::shared_ptr<Game> cont(SharedContext& context, FlashAniAutoTarget& engine, const SharedFuncs& funcs,
                           const Frames& frames, const std::array<Ref<>, 4>& discs, const std::array<Ref<>, 3>& boxes);

} // namespace tolvank::hanoi
