// What a display object draws with: everything that the groups around it add up to.
#pragma once

#include "engine/paint/draw_list.h"

namespace engine {

struct Brush {
    DrawList& list;
    Transform toPixels;
    float alpha = 1;
    PixelRect clip;
    std::shared_ptr<const Stencil> stencil;

    /// Whether anything inside this outline, in the object's own coordinates, could show.
    bool reaches(const Quad& outline) const {
        return !PixelRect::covering(Box::around(toPixels(outline))).within(clip).empty();
    }

    void put(Patch patch, Blend blend = Blend::normal, float opacity = 1) const {
        const auto area = patch.area().within(clip);
        const auto shown = toByte(alpha * opacity);
        if (!area.empty() && shown > 0)
            list.push_back({area, std::move(patch), shown, blend, stencil});
    }
};

} // namespace engine
