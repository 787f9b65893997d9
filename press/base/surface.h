// Cairo's pixels and pens, owned.
#pragma once

#include "engine/base/c_pointer.h"

#include <cairo.h>

namespace press {

/// Premultiplied ARGB in memory.
using Surface = engine::CPointer<cairo_surface_t, cairo_surface_destroy>;
using Pen = engine::CPointer<cairo_t, cairo_destroy>;

/// Transparent all over.
Surface makeSurface(int width, int height);

/// Each pixel that lets something through takes its own colour at full strength, and one that is clear becomes black:
/// for a picture that fills its frame, whose border pixels a scaled drawing covers only in part.
void makeOpaque(const Surface& surface);

inline Pen penOn(const Surface& surface) {
    return Pen(cairo_create(surface.get()));
}

inline int widthOf(const Surface& surface) {
    return cairo_image_surface_get_width(surface.get());
}

inline int heightOf(const Surface& surface) {
    return cairo_image_surface_get_height(surface.get());
}

} // namespace press
