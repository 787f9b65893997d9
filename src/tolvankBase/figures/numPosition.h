// Where to put 20 dots so that they draw a digit: the digit's shape, with the dots that it does not need lined up
// below it. Positions are in a frame of the digit's own; the shapes lie within x 133 to 223 and y 143 to 290, and the
// spare dots stand in a row at y 321, the last at x 13.
#pragma once

#include "engine/base/geometry.h"

#include <array>
#include <optional>

namespace tolvank {

inline constexpr std::size_t dotsPerDigit = 20;

/// One dot of the row form, which every digit but 0 has. Nothing in the kit reads more than its place; the other
/// values are for the page's own use.
struct DotRow {
    int frame = 0; ///< A sheet frame: 76 for every dot of 1; 389, 390 and 391 along the 2.
    engine::Point at;
    float rotation = 0;
    engine::Size size{25, 25};
    float red = 1, green = 1, blue = 1;
    float delay = 0;
};

/// The places of the 20 dots of a digit from 0 to 9; none for any other number.
std::optional<std::array<engine::Point, dotsPerDigit>> numPosition(int digit);
/// The row form of a digit from 1 to 9; none for 0, which has only places, and for any other number.
std::optional<std::array<DotRow, dotsPerDigit>> numPositionRows(int digit);

} // namespace tolvank
