// Reading PNG files of any depth.
#pragma once

#include "engine/paint/bitmap.h"

#include <string_view>

namespace engine {

/// Both give none for a file that is damaged or absurdly large.
std::optional<PixelSize> pngSize(std::string_view content);
std::optional<Bitmap> decodePng(std::string_view content);

} // namespace engine
