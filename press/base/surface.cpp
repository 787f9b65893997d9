#include "press/base/surface.h"

#include "press/base/fault.h"

#include <fmt/core.h>

namespace press {

Surface makeSurface(int width, int height) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    if (width <= 0 || height <= 0 || cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw Fault(fmt::format("cannot make a picture of {} x {} pixels", width, height));
    return surface;
}

} // namespace press
