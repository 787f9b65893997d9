/*
 * Makes pictures in memory and turns translucent ones opaque by rewriting cairo's pixel buffer in
 * place.
 */
#include "press/base/surface.h"

#include "press/base/fault.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>

namespace press {

Surface makeSurface(int width, int height) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    // Cairo tells a failure by the surface's status and not by a null pointer. A size of zero it
    // would accept, so that is refused here too.
    if (width <= 0 || height <= 0 || cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw Fault(fmt::format("cannot make a picture of {} x {} pixels", width, height));
    return surface;
}

void makeOpaque(const Surface& surface) {
    // The flush finishes pending drawing before the buffer is read; the mark at the end tells
    // cairo that its pixels have changed.
    cairo_surface_flush(surface.get());
    auto* const data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < heightOf(surface); ++y) {
        auto* const row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < widthOf(surface); ++x) {
            const std::uint32_t pixel = row[x];
            const std::uint32_t alpha = pixel >> 24;
            if (alpha == 0xff)
                continue;
            // Undoes the premultiplication, rounded to the nearest: with alpha 128, a channel of
            // 64 becomes (64 * 255 + 64) / 128 = 128. Alpha 0 must not divide and gives 0.
            const auto full = [&](int shift) {
                return alpha ? std::min(0xffu, ((pixel >> shift & 0xff) * 0xff + alpha / 2) / alpha) << shift : 0;
            };
            row[x] = 0xff000000 | full(16) | full(8) | full(0);
        }
    }
    cairo_surface_mark_dirty(surface.get());
}

} // namespace press
