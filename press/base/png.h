// Pictures as the bytes of PNG files.
#pragma once

#include "press/base/surface.h"

#include <span>
#include <string>
#include <vector>

namespace press {

/// Full colour with alpha.
std::string encodePng(const Surface& picture);

/// At most 256 colours, dithered: a fraction of the size.
std::string encodePalettePng(const Surface& picture);

/// Pictures of one size that share a palette, found on the first: a series of near frames costs one search.
std::vector<std::string> encodePalettePngs(std::span<const Surface> pictures);

} // namespace press
