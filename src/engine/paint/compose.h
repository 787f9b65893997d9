// Puts one draw item on the screen. Private to this folder.
#pragma once

#include "engine/paint/draw_list.h"
#include "engine/paint/region.h"

#include <pixman.h>

namespace engine {

/// An upright bitmap, pixel for pixel, seen through nothing but its alpha, as a book's picture is, which may be put on
/// the screen a row at a time.
bool goesOnRowByRow(const DrawItem& item);
/// Row `y` of such an item, from pixel `left` up to `right`, all of which lie in its area.
void composeRow(const DrawItem& item, int y, int left, int right, const Surface& surface);
/// The same row of `item` seen over `under`, which hides what is beneath it, in one pass: the two halves of a fade.
void composeRowOnto(const DrawItem& item, const DrawItem& under, int y, int left, int right, const Surface& surface);

/// Touches only `where`, which lies inside the item's own area. `screen` is pixman's view of `surface`.
void compose(const DrawItem& item, Region& where, const Surface& surface, pixman_image_t* screen);

} // namespace engine
