// Reading PNG files of any depth.
#pragma once

#include "engine/paint/bitmap.h"

#include <string_view>

namespace engine {

/// Both give none for a file that is damaged or absurdly large.
std::optional<PixelSize> pngSize(std::string_view content);
std::optional<Bitmap> decodePng(std::string_view content);
/// The same as decoding it and then taking `Bitmap::resized`; but where the picture is made smaller by no more than
/// half, it goes a few rows at a time, and its whole size is never held.
std::optional<Bitmap> decodePng(std::string_view content, PixelSize size);

} // namespace engine
