// Our bitmaps as pixman sees them. Private to this folder.
#pragma once

#include "engine/base/c_pointer.h"
#include "engine/paint/bitmap.h"

#include <pixman.h>

namespace engine {

using PixmanImage = CPointer<pixman_image_t, pixman_image_unref>;

inline PixmanImage viewOf(const Surface& surface, pixman_format_code_t format = PIXMAN_a8r8g8b8) {
    return PixmanImage{pixman_image_create_bits(format, surface.size.width, surface.size.height, surface.pixels,
                                                surface.stride * static_cast<int>(sizeof(Pixel)))};
}

/// Only to be read from.
inline PixmanImage viewOf(const Bitmap& bitmap) {
    return viewOf(const_cast<Bitmap&>(bitmap).surface());
}

/// Reads the bitmap as if it were stretched over the box, its edge pixels going on beyond.
inline PixmanImage stretchedViewOf(const Bitmap& bitmap, const Box& box) {
    const double xStep = bitmap.width() / double{box.width()};
    const double yStep = bitmap.height() / double{box.height()};
    const pixman_transform_t toBitmap{{{pixman_double_to_fixed(xStep), 0, pixman_double_to_fixed(-box.left * xStep)},
                                       {0, pixman_double_to_fixed(yStep), pixman_double_to_fixed(-box.top * yStep)},
                                       {0, 0, pixman_fixed_1}}};
    auto image = viewOf(bitmap);
    pixman_image_set_transform(image.get(), &toBitmap);
    pixman_image_set_filter(image.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_set_repeat(image.get(), PIXMAN_REPEAT_PAD);
    return image;
}

} // namespace engine
