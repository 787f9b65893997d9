// Turned, mirrored and distorted patches. Private to this folder.
#pragma once

#include "engine/paint/draw_list.h"

namespace engine {

/// What the patch puts into that area of the screen. A convex outline is seen in perspective; a dented or crossed one
/// is folded along its diagonal.
Bitmap warp(const Patch& patch, const PixelRect& area);

} // namespace engine
