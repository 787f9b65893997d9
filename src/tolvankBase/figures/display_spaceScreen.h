// Black masks over what lies outside the content area on a screen wider or taller than the design.
#pragma once

#include "engine/display/group.h"
#include "engine/display/rect.h"

namespace tolvank {

struct LetterboxMasks {
    engine::Ref<engine::Rect> leftBlock, rightBlock, topBlock, downBlock;
};

/// Four new masks on top of the group. The bottom one also hides the content's last 3 units.
LetterboxMasks curtainMake(engine::Group& over, engine::Size content = {1280, 800});
/// Removes the side masks; the top and bottom ones stay.
void away(LetterboxMasks& masks);

} // namespace tolvank
