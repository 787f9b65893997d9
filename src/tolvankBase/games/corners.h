// Corner offsets as the game's tables write them: x1, y1, x2, y2, x3, y3, x4, y4.
#pragma once

#include "engine/base/geometry.h"

namespace tolvank {

constexpr Quad corners(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4) {
    return {{{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}}};
}

} // namespace tolvank
