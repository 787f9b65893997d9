/*
 * Paints a draw item onto a surface within a region. Bitmaps that go on pixel for pixel, without a
 * stencil and with normal blending, are handled in rows by the routines of `blend.h`; for the rest
 * `compose` gives pixman a source, an optional mask and an operation. `composeRow` and
 * `composeRowOnto` read the item's bitmap without checking that there is one, so `goesOnRowByRow`
 * must hold for what they are given.
 */
#include "engine/paint/compose.h"

#include "engine/paint/blend.h"
#include "engine/paint/pixman_image.h"
#include "engine/paint/warp.h"

#include <algorithm>

namespace engine {

namespace {

/// An image for pixman to read, and where in it the area's top-left corner lies.
struct Source {
    PixmanImage image;
    int x = 0;
    int y = 0;
    std::optional<Bitmap> scratch;
};

// The colour is premultiplied, so alpha scales all four channels alike. Multiplying by 0x101
// widens a byte to pixman's 16 bits, with 255 becoming 65535; a channel of 200 at alpha 128
// becomes 100 and then 25700.
PixmanImage plain(Pixel color, std::uint8_t alpha = 255) {
    const auto channel = [&](int shift) {
        return static_cast<std::uint16_t>(((color >> shift & 0xff) * alpha + 127) / 255 * 0x101);
    };
    const pixman_color_t wide{channel(16), channel(8), channel(0), channel(24)};
    return PixmanImage{pixman_image_create_solid_fill(&wide)};
}

Source sourceOf(const Patch& patch, const PixelRect& area) {
    switch (patch.fit()) {
    case Patch::Fit::pixelForPixel:
        if (!patch.bitmap())
            return {plain(patch.color())};
        // With the patch at 40 and the area starting at 100, reading starts at column 60 of the
        // bitmap.
        return {viewOf(*patch.bitmap()), area.left - patch.area().left, area.top - patch.area().top};
    case Patch::Fit::stretched: {
        // The corners are shifted so that the area's top-left corner is the origin, which is why
        // this source needs no offset.
        const auto fromArea = Transform::translation({static_cast<float>(-area.left), static_cast<float>(-area.top)});
        return {stretchedViewOf(*patch.bitmap(), Box::around(fromArea(patch.corners())))};
    }
    case Patch::Fit::warped: break;
    }
    // The image looks into the scratch bitmap's pixels, which stay where they are when the bitmap moves.
    Source source{.scratch = warp(patch, area)};
    source.image = viewOf(*source.scratch);
    return source;
}

// Without a mask image pixman applies no mask, so an empty `Source` stands for full coverage.
void blend(pixman_op_t operation, const Source& source, const Source& mask, pixman_image_t* target,
           const PixelRect& area) {
    pixman_image_composite32(operation, source.image.get(), mask.image.get(), target, source.x, source.y, mask.x,
                             mask.y, area.left, area.top, area.width(), area.height());
}

/// The item's alpha and all its stencils in one mask; no image when nothing is held back.
Source coverageOf(const DrawItem& item, const PixelRect& area) {
    if (!item.stencil)
        return {item.alpha == 255 ? nullptr : plain(~Pixel{0}, item.alpha)};
    // A lone stencil at full alpha can serve as the mask itself, without an image in between.
    if (item.alpha == 255 && !item.stencil->outer && item.stencil->patch.fit() != Patch::Fit::stretched)
        return sourceOf(item.stencil->patch, area);

    const PixelRect whole{0, 0, area.width(), area.height()};
    // The new mask's bytes are undefined, so the first blend has to be `PIXMAN_OP_SRC`, which
    // overwrites them with the item's alpha.
    PixmanImage coverage{pixman_image_create_bits_no_clear(PIXMAN_a8, whole.width(), whole.height(), nullptr, 0)};
    blend(PIXMAN_OP_SRC, {plain(~Pixel{0}, item.alpha)}, {}, coverage.get(), whole);
    // Each `PIXMAN_OP_IN` multiplies what is there by the stencil's alpha, so the order does not
    // matter beyond rounding: an alpha of 128 under a stencil of 128 leaves 64.
    for (const Stencil* stencil = item.stencil.get(); stencil; stencil = stencil->outer.get())
        blend(PIXMAN_OP_IN, sourceOf(stencil->patch, area), {}, coverage.get(), whole);
    return {std::move(coverage)};
}

} // namespace

bool goesOnRowByRow(const DrawItem& item) {
    return item.patch.bitmap() && item.patch.fit() == Patch::Fit::pixelForPixel && !item.stencil &&
           item.blend == Blend::normal;
}

namespace {

// Nothing is checked here: `y`, `left` and `right` are in the surface's pixels and must lie within
// the patch's area. For a patch at 10, 20 with a bitmap 100 wide, row 22 from column 15 starts at
// pixel 205.
std::span<const Pixel> rowOf(const DrawItem& item, int y, int left, int right) {
    const Bitmap& bitmap = *item.patch.bitmap();
    const PixelRect& place = item.patch.area();
    return bitmap.pixels().subspan(static_cast<std::size_t>(y - place.top) * bitmap.width() +
                                       static_cast<std::size_t>(left - place.left),
                                   static_cast<std::size_t>(right - left));
}

} // namespace

// Takes the pixels of `under` as they are, without its alpha. The result is that of painting both
// in turn only where `composeRow` would simply copy `under`.
void composeRowOnto(const DrawItem& item, const DrawItem& under, int y, int left, int right, const Surface& surface) {
    const auto from = rowOf(item, y, left, right);
    overRowOnto(from, rowOf(under, y, left, right),
                {surface.pixels + static_cast<std::ptrdiff_t>(y) * surface.stride + left, from.size()}, item.alpha);
}

void composeRow(const DrawItem& item, int y, int left, int right, const Surface& surface) {
    const auto from = rowOf(item, y, left, right);
    Pixel* to = surface.pixels + static_cast<std::ptrdiff_t>(y) * surface.stride + left;
    if (item.hidesWhatIsBeneath())
        std::ranges::copy(from, to);
    else
        overRow(from, {to, from.size()}, item.alpha);
}

void compose(const DrawItem& item, Region& where, const Surface& surface, pixman_image_t* screen) {
    if (goesOnRowByRow(item)) {
        for (const PixelRect& rect : where.rects())
            for (int y = rect.top; y < rect.bottom; ++y)
                composeRow(item, y, rect.left, rect.right, surface);
        return;
    }
    where.confine(screen);
    // A single composite spans the bounding box of the region, and source and mask are laid out
    // from that box's corner.
    const PixelRect area = where.extents();
    // Hiding is tested first: what is beneath such an item need not be read, so its pixels just
    // replace it.
    const auto operation = item.hidesWhatIsBeneath()       ? PIXMAN_OP_SRC
                           : item.blend == Blend::multiply ? PIXMAN_OP_MULTIPLY
                                                           : PIXMAN_OP_OVER;
    // For a plain colour the item's alpha can go into the colour itself, which saves the mask.
    const bool isVeil = !item.patch.bitmap() && item.patch.fit() == Patch::Fit::pixelForPixel && !item.stencil;
    if (isVeil) // pixman has no fast path for one plain colour seen through another.
        blend(operation, {plain(item.patch.color(), item.alpha)}, {}, screen, area);
    else
        blend(operation, sourceOf(item.patch, area), coverageOf(item, area), screen, area);
}

} // namespace engine
