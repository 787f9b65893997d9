/*
 * Settles, while a patch is built, which pixels it may touch and how much work it is to paint, and
 * tells for a finished item whether it hides what lies beneath and whether it equals another. A
 * bitmap is first halved towards its shown size, and only then is its fit chosen, from the size
 * that is left.
 */
#include "engine/paint/draw_list.h"

#include <cmath>

namespace engine {

namespace {

std::optional<Box> uprightBox(const Quad& corners) {
    const auto& [topLeft, bottomLeft, bottomRight, topRight] = corners;
    if (topLeft.x == bottomLeft.x && topRight.x == bottomRight.x && topLeft.y == topRight.y &&
        bottomLeft.y == bottomRight.y && topLeft.x <= topRight.x && topLeft.y <= bottomLeft.y)
        return Box{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    return std::nullopt;
}

/// Shown at less than half its size, a bitmap would skip pixels and sparkle.
SharedBitmap reducedFor(const Quad& corners, SharedBitmap bitmap) {
    const auto squared = [](Point side) { return side.x * side.x + side.y * side.y; };
    const auto underHalf = [&](Point side, Point opposite, int pixels) {
        return pixels > 1 && 4 * std::max(squared(side), squared(opposite)) <= static_cast<float>(pixels * pixels);
    };
    const auto& [topLeft, bottomLeft, bottomRight, topRight] = corners;
    // Both directions must show at half or less, each judged by the longer of its two opposite
    // sides. 400 by 300 pixels shown at 90 by 60 become 200 by 150, then 100 by 75, and stop
    // there.
    while (underHalf(topRight - topLeft, bottomRight - bottomLeft, bitmap->width()) &&
           underHalf(bottomLeft - topLeft, bottomRight - topRight, bitmap->height()))
        bitmap = SharedBitmap(bitmap->halved());
    return bitmap;
}

bool same(const Stencil* a, const Stencil* b) {
    return a == b || (a && b && a->patch == b->patch && same(a->outer.get(), b->outer.get()));
}

} // namespace

Patch::Patch(SharedBitmap bitmap, const Quad& corners)
    : bitmap_(reducedFor(corners, std::move(bitmap))), corners_(corners) {
    const auto box = uprightBox(corners);
    const auto fits = [](float length, int pixels) { return std::abs(length - static_cast<float>(pixels)) < 0.75f; };
    if (!box) {
        placeFreely(Fit::warped);
    } else if (!fits(box->width(), bitmap_->width()) || !fits(box->height(), bitmap_->height())) {
        placeFreely(Fit::stretched);
    } else {
        const auto place = PixelRect::nearest(*box);
        // The size is the bitmap's, as the rounded box may be a pixel off.
        area_ = {place.left, place.top, place.left + bitmap_->width(), place.top + bitmap_->height()};
        // Without corners, patches that land on the same pixels compare equal, though they were a
        // fraction of a pixel apart.
        corners_ = {};
    }
}

Patch::Patch(Pixel color, const Quad& corners) : color_(color), corners_(corners) {
    if (const auto box = uprightBox(corners)) {
        area_ = PixelRect::nearest(*box);
        corners_ = {};
    } else {
        placeFreely(Fit::warped);
    }
}

void Patch::placeFreely(Fit fit) {
    fit_ = fit;
    const auto box = Box::around(corners_);
    const bool finite = std::ranges::all_of(corners_, [](Point p) { return std::isfinite(p.x + p.y); });
    // Otherwise the area stays as it was default-made.
    if (finite && box.width() >= 0.5f && box.height() >= 0.5f)
        area_ = fit == Fit::stretched ? PixelRect::nearest(box) : PixelRect::covering(box);
}

// A warped patch may leave parts of its area bare, so it never counts, however opaque.
bool Patch::coversItsArea() const {
    return fit_ != Fit::warped && (bitmap_ ? bitmap_->opaque : color_ >> 24 == 0xff);
}

bool DrawItem::hidesWhatIsBeneath() const {
    return alpha == 255 && blend == Blend::normal && !stencil && patch.coversItsArea();
}

// Stencils match by their patches all along the chain, even as separate objects.
bool DrawItem::operator==(const DrawItem& other) const {
    return area == other.area && alpha == other.alpha && blend == other.blend && patch == other.patch &&
           same(stencil.get(), other.stencil.get());
}

} // namespace engine
