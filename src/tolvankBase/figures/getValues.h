// The places of a grid, and numbered boxes at them.
#pragma once

#include "engine/display/group.h"
#include "engine/display/text.h"

#include <optional>
#include <vector>

namespace tolvank {

/// `rows` counts the places across each line and `cols` the lines down: the other way round from the usual sense.
struct GridDescription {
    int cols = 1;
    int rows = 1;
    float startX = 0; ///< The centre of the first place.
    float startY = 0;
    float width = 100; ///< Of a box; a place is `width` + `gapX` from the next across.
    float height = 100;
    float gapX = 0;
    float gapY = 0;
    std::optional<std::string> image;  ///< Boxes of "imgAdd/" + image + ".png" at 100 x 100, instead of white ones.
    std::vector<engine::Point> places; ///< The places so far, line by line; `howMany` is their number.
    std::vector<engine::Ref<>> boxes;
    std::vector<engine::Ref<engine::Text>> boxNum; ///< Hidden number labels, one on each box.

    int howMany() const { return static_cast<int>(places.size()); }
};

/// Adds the grid's places after those it has. With `makeBoxes`, makes a box and its label, into the group, at every
/// place, those of earlier calls too.
GridDescription& getPosi(engine::Group& group, GridDescription& grid, bool makeBoxes);

} // namespace tolvank
