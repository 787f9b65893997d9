/*
 * Describes the sheet's frames and turns frame names into numbers.
 */
#include "sprites/curl_next.h"

#include <array>

namespace sprites::curl_next {
namespace {

// Frames lie two pixels apart and from the edges: 2 + 56 + 2 gives the second column at 60, and
// 1610 + 400 + 2 the height of 2012.
constexpr float frameWidth = 56, frameHeight = 400;

/// Where each frame's top-left corner lies on the sheet, frame 1 first.
constexpr std::array<engine::Point, frameCount> corners{{
    {60, 1610},
    {60, 1208},
    {2, 1610},
    {2, 1208},
    {60, 806},
    {2, 806},
    {60, 404},
    {2, 404},
    {60, 2},
    {2, 2},
}};

} // namespace

engine::ImageSheet getSheet(engine::File picture) {
    engine::ImageSheet sheet{.file = std::move(picture), .size = {118, 2012}};
    for (const engine::Point corner : corners)
        sheet.frames.push_back({corner.x, corner.y, frameWidth, frameHeight});
    return sheet;
}

// Both digits are required, so "curl_next_7" is refused by its length, and "00" and "11" by the
// range. Frame n is at frames[n - 1] in the sheet.
std::optional<int> getFrameIndex(std::string_view name) {
    constexpr std::string_view stem = "curl_next_";
    if (name.size() != stem.size() + 2 || !name.starts_with(stem))
        return std::nullopt;
    const char tens = name[stem.size()], ones = name[stem.size() + 1];
    if (tens < '0' || tens > '9' || ones < '0' || ones > '9')
        return std::nullopt;
    const int number = (tens - '0') * 10 + (ones - '0');
    if (number < 1 || number > frameCount)
        return std::nullopt;
    return number;
}

} // namespace sprites::curl_next
