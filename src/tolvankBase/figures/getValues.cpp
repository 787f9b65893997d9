/*
 * Works out the centres of a grid's places and, on request, puts a box with a hidden number label
 * at each. Places pile up over calls, while the lists of boxes and labels start empty each time
 * and are filled for all places.
 */
#include "tolvankBase/figures/getValues.h"

#include "engine/display/image.h"
#include "engine/display/rect.h"

#include <fmt/core.h>

namespace tolvank {

using namespace engine;

GridDescription& getPosi(Group& group, GridDescription& grid, bool makeBoxes) {
    grid.boxes.clear();
    grid.boxNum.clear();
    for (int line = 0; line < grid.cols; ++line)
        for (int place = 0; place < grid.rows; ++place)
            grid.places.push_back({grid.startX + (grid.width + grid.gapX) * static_cast<float>(place),
                                   grid.startY + (grid.height + grid.gapY) * static_cast<float>(line)});
    if (!makeBoxes)
        return grid;
    for (std::size_t k = 0; k < grid.places.size(); ++k) {
        const Point at = grid.places[k];
        Ref<> box =
            grid.image
                ? Ref<>(group.add<Image>(File(fmt::format("imgAdd/{}.png", *grid.image)), Frame{at.x, at.y, 100, 100}))
                : Ref<>(group.add<Rect>(Frame{at.x, at.y, grid.width, grid.height}, white, 23));
        box->name = fmt::format("box_{}", k + 1);
        grid.boxes.push_back(box);
        // Added after its box, so that it lies over it once its alpha is raised.
        auto number = group.add<Text>(std::to_string(k + 1), at,
                                      TextStyle{.font = Font::arial, .size = 23, .align = Align::center, .width = 100},
                                      Color::hex(0x4a3028));
        number->alpha = 0;
        grid.boxNum.push_back(number);
    }
    return grid;
}

} // namespace tolvank
