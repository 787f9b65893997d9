/*
 * Lays out a fixed number of dots in the shape of a digit. `shapeOf` holds the dots that draw each
 * digit, and `numPosition` parks those left over in a row at `spareY`, so every digit fills the
 * same array size. `numPositionRows` pairs the same places with the frame numbers from `frameOf`.
 */
#include "tolvankBase/figures/numPosition.h"

#include <vector>

namespace tolvank {

namespace {

using engine::Point;

/// The spare dots' places, of which a digit takes as many as it has spare, from the end.
constexpr std::array<float, 11> spareRow{259, 234, 209, 185, 160, 136, 111, 86, 62, 37, 13};
// The shapes reach down to y 290, so the spare row stands 31 units below them.
constexpr float spareY = 321;

/// The frame that each dot of the row form names: the 1 one, the 2 three in turn, the others the 1's.
int frameOf(int digit, std::size_t dot) {
    // `dot` counts from 0 through the shape and on into the spare dots. For the 2, dot 0 gets 389,
    // dots 1 to 13 get 390, and its last shape dot, 14, gets 391 like its spare ones.
    if (digit != 2)
        return 76;
    return dot == 0 ? 389 : dot < 14 ? 390 : 391;
}

// The digit is the index and is not checked here; callers make sure that it is 0 to 9. The table
// is built on the first call and handed out by reference. The order of the points matters, as it
// decides each dot's index in the results and, for the 2, its frame.
const std::vector<Point>& shapeOf(int digit) {
    static const std::array<std::vector<Point>, 10> shapes{{
        {{176, 143},
         {154, 149},
         {139, 169},
         {133, 191},
         {133, 215},
         {133, 240},
         {139, 262},
         {154, 279},
         {176, 290},
         {199, 279},
         {214, 262},
         {221, 240},
         {221, 215},
         {221, 191},
         {214, 169},
         {199, 149}},
        {{146, 191}, {165, 180}, {182, 166}, {197, 151}, {197, 177}, {197, 203}, {197, 229}, {197, 255}, {197, 281}},
        {{136, 185},
         {147, 163},
         {169, 151},
         {194, 153},
         {213, 169},
         {217, 193},
         {206, 216},
         {187, 233},
         {167, 249},
         {148, 267},
         {134, 287},
         {157, 290},
         {179, 290},
         {201, 290},
         {223, 290}},
        {{140, 160},
         {160, 146},
         {185, 143},
         {207, 152},
         {218, 170},
         {210, 190},
         {190, 203},
         {170, 207},
         {195, 212},
         {215, 228},
         {220, 252},
         {208, 275},
         {185, 290},
         {160, 288},
         {140, 275}},
        {{200, 143},
         {200, 175},
         {200, 207},
         {200, 245},
         {200, 270},
         {200, 290},
         {184, 168},
         {167, 194},
         {150, 219},
         {133, 245},
         {156, 245},
         {178, 245},
         {223, 245}},
        {{223, 143},
         {200, 143},
         {177, 143},
         {155, 143},
         {150, 165},
         {145, 190},
         {168, 183},
         {192, 185},
         {212, 198},
         {222, 220},
         {220, 245},
         {207, 268},
         {186, 286},
         {162, 290},
         {140, 280}},
        {{205, 146},
         {183, 143},
         {162, 152},
         {146, 170},
         {137, 192},
         {133, 216},
         {135, 241},
         {144, 263},
         {162, 282},
         {185, 290},
         {206, 281},
         {219, 262},
         {221, 239},
         {210, 219},
         {190, 208},
         {167, 210},
         {148, 224}},
        {{133, 143},
         {156, 143},
         {178, 143},
         {201, 143},
         {223, 143},
         {212, 167},
         {201, 191},
         {190, 215},
         {180, 240},
         {170, 265},
         {162, 290}},
        {{178, 143},
         {158, 150},
         {148, 167},
         {158, 186},
         {178, 196},
         {198, 186},
         {208, 167},
         {198, 150},
         {155, 208},
         {138, 230},
         {136, 255},
         {152, 279},
         {178, 290},
         {204, 279},
         {220, 255},
         {218, 230},
         {201, 208}},
        {{176, 143},
         {155, 152},
         {141, 171},
         {140, 194},
         {153, 213},
         {175, 221},
         {198, 213},
         {213, 194},
         {219, 171},
         {205, 152},
         {221, 200},
         {219, 228},
         {211, 255},
         {195, 278},
         {172, 290},
         {150, 284}},
    }};
    return shapes[static_cast<std::size_t>(digit)];
}

} // namespace

std::optional<std::array<Point, dotsPerDigit>> numPosition(int digit) {
    if (digit < 0 || digit > 9)
        return std::nullopt;
    const auto& shape = shapeOf(digit);
    std::array<Point, dotsPerDigit> dots{};
    std::ranges::copy(shape, dots.begin());
    // `dotsPerDigit` must lie between 17 and 20. The 6 and the 8 have 17 dots of their own, and
    // fewer would make this subtraction wrap around; the 1 has 9, which at 20 leaves 11 spare, all
    // that `spareRow` holds.
    const std::size_t spare = dotsPerDigit - shape.size();
    for (std::size_t k = 0; k < spare; ++k)
        dots[shape.size() + k] = {spareRow[spareRow.size() - spare + k], spareY};
    return dots;
}

std::optional<std::array<DotRow, dotsPerDigit>> numPositionRows(int digit) {
    // Narrower than `numPosition`: 0 has a shape but no row form.
    if (digit < 1 || digit > 9)
        return std::nullopt;
    // Needs no check before the dereference, since 1 to 9 lies within the range that `numPosition`
    // accepts.
    const auto dots = *numPosition(digit);
    std::array<DotRow, dotsPerDigit> rows{};
    for (std::size_t k = 0; k < dotsPerDigit; ++k)
        rows[k] = {.frame = frameOf(digit, k), .at = dots[k]};
    return rows;
}

} // namespace tolvank
