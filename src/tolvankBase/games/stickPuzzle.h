// A picture cut into numbered pieces, laid out as one row, one column or a square grid in shuffled order. The child
// drags a piece along the strip; whenever it reaches another slot it swaps places with the piece there, which glides
// into the slot it came from. A piece in its own slot shows in full colour, the others in sepia. At a release with
// every piece in its own slot the puzzle is solved. The pieces move only through the tween-and-force engine.
//
//     auto record = stickPuzzle::make(context, engine, {}, *g_slices, {.howManyStick = 4, .stick_way = Way::X, ...});
//     stickPuzzle::move(*record, engine, touchForce, {.soundOut = ..., .bingo = ..., .drag_lockAll = ...});
#pragma once

#include "engine/display/image.h"
#include "engine/display/rect.h"
#include "tolvankBase/motion/flashAniAutoTarget.h"
#include "tolvankBase/motion/touch_force.h"

#include <memory>
#include <optional>
#include <vector>

namespace tolvank::stickPuzzle {

enum class Way { X, Y, XY }; ///< One row, one column, or a square grid run left to right, row by row.

/// How the pieces stand before they fly in.
struct Prepare {
    /// Every piece starts 200 to the right of its first slot, turned 30 degrees and transparent.
    bool right = false;
    /// Otherwise, by slot, the engine's `init` options; none for a plain start.
    std::vector<InitOptions> bySlot;
};

/// How the puzzle is laid out. The pieces are the pictures `stick_preFix` + "01" .. "09", "10", ... + ".png".
struct Description {
    int howManyStick = 0; ///< The count; a square number for a grid.
    Way stick_way = Way::X;
    std::string stick_preFix;
    float stick_width = 0, stick_height = 0;             ///< The size at which each piece is made.
    float stick_width_first = 0, stick_height_first = 0; ///< The centre of slot 1.
    float stick_ratio = 1;    ///< The scale of every piece; the slots are that much of a piece's size apart.
    float stick_speed = 0.7f; ///< The share of the remaining way that a piece covers on each tick.
    Prepare stick_prepareSlices;
    std::string stick_name_front = "slices"; ///< The pieces are named this, "_" and their number.
};

/// What the puzzle keeps on each piece.
struct Piece {
    int boxName = 0;                ///< The slot that the piece belongs in.
    int stepName = 0;               ///< The slot that it stands in now.
    Milliseconds rapidDelay = 10ms; ///< The least gap between two presses that the dispatcher accepts.
    bool touchAvail = true;
    std::optional<ListenerId> listener;
};

/// A made puzzle.
struct Record {
    Description description;             ///< With the speed and the prefix resolved.
    int stick_moreStep = 1;              ///< The side of the grid, the square root of the count.
    std::vector<Ref<Image>> slices;      ///< By picture number, from 1 at [0].
    std::vector<int> suffle;             ///< By slot, the picture first put there.
    std::vector<Ref<Circle>> slices_dot; ///< Grid only: by slot an invisible marker for the overlap test.
    std::vector<int> slicesBox_new;      ///< By slot, the picture standing there.
    bool speedReset = false;             ///< The first press after arming has made the pieces fast again.
    const Log* log = nullptr;

    Point centre(int slot) const;
    bool solved() const;
    /// The piece standing in that slot, from 1.
    const Ref<Image>& at(int slot) const { return slices[slicesBox_new[slot - 1] - 1]; }
};

/// How a page's dispatcher takes a piece's touches and hands them to its force operations.
using Dispatcher = std::function<ListenerId(const Ref<>& piece, ForceHooks hooks)>;

struct Callbacks {
    std::function<void()> soundOut;     ///< A swap happened.
    std::function<void()> bingo;        ///< Solved.
    std::function<void()> drag_lockAll; ///< Stop all dragging.
};

/// Makes the shuffled pieces in `layer` (the markers of a grid too), each standing still in its first slot under the
/// engine. Refused with a log line, returning nothing, for no pieces, a grid whose count is no square, or a missing
/// picture. The pictures come from the documents folder when `fromDocuments` says so.
std::unique_ptr<Record> make(SharedContext& context, FlashAniAutoTarget& engine, const SoundHost& sounds, Group& layer,
                             const Description& description, bool fromDocuments = false);

/// Arms the pieces for play: they fly to their slots, and the page's dispatcher gives them to the fingers. The record
/// must outlive the pieces' touches.
void move(Record& record, FlashAniAutoTarget& engine, const Dispatcher& dispatcher, Callbacks callbacks);

/// Takes the touches away from every piece.
void lockAll(Record& record);

} // namespace tolvank::stickPuzzle
