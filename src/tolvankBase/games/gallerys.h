// The card game's direction lights and its gallery: a light for each card and swipe direction, a row of eight slots
// into which each found pair's small picture flies, and the game's end, when the pictures wobble and the cards leave.
#pragma once

#include "tolvankBase/games/cards_page.h"

namespace tolvank::gallerys {

/// Puts the lights under the engine, each turning about its marker and invisible at a tenth of its size, and the
/// small pictures 800 to the left of where the page put them, at 0.4 scale, in corner mode and page coordinates.
/// Builds `lightAni` ("show", "now", "hide") and `smallAni` ("found_1" to "found_8", "gameEnd", "away").
void init(const CardPage& page);

} // namespace tolvank::gallerys
