/*
 * Builds four black rectangles around the content area, each placed by its centre, and can take
 * the two side ones away again.
 */
#include "tolvankBase/figures/display_spaceScreen.h"

namespace tolvank {

using namespace engine;

LetterboxMasks curtainMake(Group& over, Size content) {
    const float w = content.width;
    const float h = content.height;
    const float side = (1280 - w) / 2 + 50 + 300;
    // The side masks' inner edges stay 1280 apart, centred on the content: 0 and 1280 for width
    // 1280, -140 and 1140 for width 1000.
    const float leftEdge = (w - 1160) / 2 - 60;
    const float rightEdge = w + (1160 - w) / 2 + 60;
    return {
        .leftBlock = over.add<Rect>(Frame{leftEdge - side / 2, h / 2, side, h}, black),
        .rightBlock = over.add<Rect>(Frame{rightEdge + side / 2, h / 2, side, h}, black),
        .topBlock = over.add<Rect>(Frame{w / 2, -h / 2, w, h}, black),
        .downBlock = over.add<Rect>(Frame{w / 2, h - 3 + h / 2, w, h}, black),
    };
}

void away(LetterboxMasks& masks) {
    for (auto* mask : {&masks.leftBlock, &masks.rightBlock})
        if (*mask)
            (*mask)->removeSelf();
}

} // namespace tolvank
