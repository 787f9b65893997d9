// The card game's two three-digit counters: the best record on the left, the moves of the game in progress on the
// right. A digit changes with a flip: its corners pinch, and it shows its new face as they open again.
#pragma once

#include "tolvankBase/games/cards_page.h"

namespace tolvank::counter {

/// What a digit shows at its next flip, as a sequence name ("count_0" to "count_9", or the blank "count_b").
struct Digit {
    std::string num = "count_b";
};

/// Puts the six digits under the engine in corner mode, blank at their next flip, and builds the flip tables
/// `record_left` and `record_right` (streams `back`, `back_2`, `back_3`) without playing them.
void init(const CardPage& page);
/// Gives the best-record digits the faces of `counter`; nothing shows until they flip.
void set_left(CardGameState& state, CardItems& items);
/// Adds 1 to `counter` and gives the move-count digits its faces, modulo 1000; nothing shows until they flip.
void set_right(CardGameState& state, CardItems& items);

} // namespace tolvank::counter
