// The sheet of `curl_next`: ten frames of a page's edge curling over, 56 x 400 each, on a sheet of 118 x 2012. The
// description names no picture; the page that uses it brings its own.
#pragma once

#include "engine/animation/sprite.h"

#include <optional>
#include <string_view>

namespace sprites::curl_next {

inline constexpr int frameCount = 10;

/// The sheet, its frames in the order of their names, in that picture.
engine::ImageSheet getSheet(engine::File picture);
/// 1 for "curl_next_01" to 10 for "curl_next_10"; nothing for any other name.
std::optional<int> getFrameIndex(std::string_view name);

} // namespace sprites::curl_next
