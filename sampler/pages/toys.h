// The sampler's pages of the kit's games.
#pragma once

#include "combine/stickPuzzle.h"
#include "sampler/frame/sampler_screen.h"
#include "tolvankBase/games/door.h"
#include "tolvankBase/games/hanoi.h"
#include "tolvankBase/games/swipeBox.h"

namespace sampler {

/// A door over a little room that opens by itself, and closes and opens again with a button.
class DoorPage : public SamplerScreen {
public:
    DoorPage(Page& shown, PageItems& items);

private:
    FlashAniAutoTarget engine_{context};
    door::Holder holder_;
    door::Vars vars_{.touchAvail_auto = true};
};

/// A Tower of Hanoi of four discs: tap a column to pick its top disc, tap another to put it there.
class HanoiPage : public SamplerScreen {
public:
    HanoiPage(Page& shown, PageItems& items);

private:
    FlashAniAutoTarget engine_{context};
    std::shared_ptr<hanoi::Game> game_;
};

/// A pair of boxes: swipe the left one and its arms push its ball about; tap the right one to give it a ball.
class SwipeBoxPage : public SamplerScreen {
public:
    SwipeBoxPage(Page& shown, PageItems& items);

private:
    FlashAniAutoTarget engine_{context};
    std::shared_ptr<swipeBox::Pair> pair_ = std::make_shared<swipeBox::Pair>();
};

/// A picture cut into pieces, shuffled, that a finger puts back in order.
class PuzzlePage : public SamplerScreen {
protected:
    /// The message that the puzzle is solved shows at `message`.
    PuzzlePage(Page& shown, std::string_view title, std::string_view hint, const stickPuzzle::Description& description,
               Point message);

private:
    FlashAniAutoTarget engine_{context};
    combine::stickPuzzle::Vars vars_;
    std::unique_ptr<stickPuzzle::Record> record_;
    combine::stickPuzzle::Funcs funcs_;
};

/// The race of the hare and the tortoise, cut into five strips of a row.
class RowPuzzlePage : public PuzzlePage {
public:
    RowPuzzlePage(Page& shown, PageItems& items);
};

/// An owl on a pine, cut into four bands of a column.
class ColumnPuzzlePage : public PuzzlePage {
public:
    ColumnPuzzlePage(Page& shown, PageItems& items);
};

/// A fox on a meadow, cut into a grid of three by three.
class GridPuzzlePage : public PuzzlePage {
public:
    GridPuzzlePage(Page& shown, PageItems& items);
};

} // namespace sampler
