// Pictures and sounds made to order, and a way to judge colours.
#pragma once

#include "engine/base/duration.h"
#include "engine/paint/bitmap.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>

namespace tests {

/// 0xRRGGBB.
using Rgb = std::uint32_t;

/// The greatest difference in red, green or blue.
int colorDistance(Rgb a, Rgb b);
testing::Matcher<Rgb> IsColor(Rgb wanted, int tolerance = 2);

engine::Bitmap pictureOf(engine::PixelSize size, const std::function<engine::Color(int x, int y)>& colorAt);

/// The content of a PNG file.
std::string pngOf(const engine::Bitmap& picture);
/// The same, with a palette, as the press makes a book's pictures. Throws for more than 256 colours.
std::string palettePngOf(const engine::Bitmap& picture);
/// The content of a WAV file that holds a steady tone.
std::string wavOf(engine::Milliseconds length);

} // namespace tests
