// Drawing on our bitmaps with Cairo. Private to this folder.
#pragma once

#include "engine/base/c_pointer.h"
#include "engine/paint/bitmap.h"

#include <cairo.h>

namespace engine {

using CairoCanvas = CPointer<cairo_t, cairo_destroy>;

/// A canvas on which the box, in the caller's units, fills the bitmap.
inline CairoCanvas canvasOn(Bitmap& bitmap, const Box& box) {
    const CPointer<cairo_surface_t, cairo_surface_destroy> surface{cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bitmap.pixels().data()), CAIRO_FORMAT_ARGB32, bitmap.width(), bitmap.height(),
        bitmap.width() * static_cast<int>(sizeof(Pixel)))};
    CairoCanvas canvas{cairo_create(surface.get())};
    cairo_scale(canvas.get(), bitmap.width() / double{box.width()}, bitmap.height() / double{box.height()});
    cairo_translate(canvas.get(), -box.left, -box.top);
    return canvas;
}

inline void setColor(cairo_t* canvas, Color color) {
    cairo_set_source_rgba(canvas, color.red, color.green, color.blue, color.alpha);
}

} // namespace engine
