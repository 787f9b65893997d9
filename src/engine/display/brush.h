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
        auto area = patch.area().within(clip);
        auto cut = stencil;
        // A mask such as a window's, whole inside and clear outside but for its edges, cuts most of what lies under it
        // as a clip would, and that is far less work.
        if (cut && !cut->outer && cut->patch.fit() == Patch::Fit::pixelForPixel && cut->patch.bitmap()) {
            const auto& [reach, whole] = cut->patch.bitmap()->coverage();
            const PixelRect& at = cut->patch.area();
            const auto placed = [&](const PixelRect& rect) {
                return PixelRect{rect.left + at.left, rect.top + at.top, rect.right + at.left, rect.bottom + at.top};
            };
            area = area.within(placed(reach));
            if (!whole.empty() && area.within(placed(whole)) == area)
                cut.reset();
        }
        const auto shown = toByte(alpha * opacity);
        if (!area.empty() && shown > 0)
            list.push_back({area, std::move(patch), shown, blend, std::move(cut)});
    }
};

} // namespace engine
