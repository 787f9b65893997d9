// Pictures as the bytes of PNG files.
#pragma once

#include "press/base/surface.h"

#include <string>

namespace press {

/// Full colour with alpha.
std::string encodePng(const Surface& picture);

/// At most 256 colours, dithered: a fraction of the size.
std::string encodePalettePng(const Surface& picture);

} // namespace press
