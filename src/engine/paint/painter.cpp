#include "engine/paint/painter.h"

#include "engine/paint/compose.h"
#include "engine/paint/pixman_image.h"
#include "engine/paint/region.h"

#include <ranges>

namespace engine {

namespace {

/// Beyond this many pieces it is quicker to paint their joint bounds.
constexpr int mostPieces = 48;

/// Where the two frames may differ: under every item that is not in both, in the same order.
Region difference(const DrawList& before, const DrawList& after) {
    Region region;
    auto unmatched = before.begin();
    const auto passOver = [&](DrawList::const_iterator end) {
        for (; unmatched != end; ++unmatched)
            region.add(unmatched->area);
    };
    for (const auto& item : after) {
        const auto match = std::find(unmatched, before.end(), item);
        if (match == before.end()) {
            region.add(item.area);
        } else {
            passOver(match);
            ++unmatched;
        }
    }
    passOver(before.end());
    return region.rectCount() > mostPieces ? Region(region.extents()) : std::move(region);
}

struct Stroke {
    const DrawItem* item;
    Region where;
};

/// What shows of each item inside `open`, from the top down. What no item covers is left in `open`.
std::vector<Stroke> visibleParts(const DrawList& list, Region& open) {
    std::vector<Stroke> strokes;
    for (auto item = list.rbegin(); item != list.rend() && !open.empty(); ++item) {
        auto where = open.within(item->area);
        if (where.empty())
            continue;
        if (item->hidesWhatIsBeneath())
            open.subtract(where);
        strokes.push_back({&*item, std::move(where)});
    }
    return strokes;
}

/// Each row of the screen from all the items at once, while the row is in the processor's cache: the work of a picture
/// that fades in over another is then mostly reading the two.
void paintRowByRow(const std::vector<Stroke>& strokes, const Surface& surface) {
    struct Rows {
        const DrawItem* item;
        std::vector<PixelRect> rects;
    };
    std::vector<Rows> bottomUp;
    int top = surface.size.height;
    int bottom = 0;
    for (auto stroke = strokes.rbegin(); stroke != strokes.rend(); ++stroke) {
        const auto& [item, where] = *stroke;
        bottomUp.push_back({item, where.rects()});
        top = std::min(top, where.extents().top);
        bottom = std::max(bottom, where.extents().bottom);
    }
    // A picture that fades in over one that hides all beneath, where both show alike, as in a fade between two
    // pictures of a frame, is put on in one pass over the two.
    std::vector<bool> fadedOver(bottomUp.size());
    for (std::size_t below = 0; below + 1 < bottomUp.size(); ++below)
        fadedOver[below] = bottomUp[below].item->hidesWhatIsBeneath() &&
                           !bottomUp[below + 1].item->hidesWhatIsBeneath() &&
                           bottomUp[below].rects == bottomUp[below + 1].rects;
    for (int y = top; y < bottom; ++y)
        for (std::size_t at = 0; at < bottomUp.size(); ++at) {
            const bool fused = fadedOver[at];
            for (const PixelRect& rect : bottomUp[at].rects)
                if (y >= rect.top && y < rect.bottom) {
                    if (fused)
                        composeRowOnto(*bottomUp[at + 1].item, *bottomUp[at].item, y, rect.left, rect.right, surface);
                    else
                        composeRow(*bottomUp[at].item, y, rect.left, rect.right, surface);
                }
            at += fused ? 1 : 0;
        }
}

} // namespace

Painter::Work Painter::paint(DrawList& list, const Surface& surface) {
    const PixelRect whole{0, 0, surface.size.width, surface.size.height};
    Region open = surface == surface_ ? difference(shown_, list).within(whole) : Region(whole);
    surface_ = surface;
    shown_.swap(list);
    list.clear();
    if (open.empty())
        return {};

    Work work{.changed = open.rects()};
    auto strokes = visibleParts(shown_, open);
    work.itemsPainted = static_cast<int>(strokes.size());

    for (const auto& rect : open.rects())
        pixman_fill(surface.pixels, surface.stride, 32, rect.left, rect.top, rect.width(), rect.height(),
                    black.pixel());
    if (std::ranges::all_of(strokes, [](const Stroke& stroke) { return goesOnRowByRow(*stroke.item); }))
        return paintRowByRow(strokes, surface), work;
    const auto screen = viewOf(surface, PIXMAN_x8r8g8b8);
    for (auto stroke = strokes.rbegin(); stroke != strokes.rend(); ++stroke)
        compose(*stroke->item, stroke->where, surface, screen.get());
    return work;
}

} // namespace engine
