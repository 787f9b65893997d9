// Puts one draw item on the screen. Private to this folder.
#pragma once

#include "engine/paint/draw_list.h"

#include <pixman.h>

namespace engine {

/// Touches only `area`, which lies inside the item's own.
void compose(const DrawItem& item, const PixelRect& area, pixman_image_t* screen);

} // namespace engine
