// Puts one draw item on the screen. Private to this folder.
#pragma once

#include "engine/paint/draw_list.h"
#include "engine/paint/region.h"

#include <pixman.h>

namespace engine {

/// Touches only `where`, which lies inside the item's own area. `screen` is pixman's view of `surface`.
void compose(const DrawItem& item, Region& where, const Surface& surface, pixman_image_t* screen);

} // namespace engine
