/*
 * Parses a drawing once into a librsvg handle, which every later drawing goes through. `render`
 * asks for the drawing's own size, makes a surface for the scale and hands a pen on it to `draw`.
 * Errors of the library end as Faults that name the file.
 */
#include "press/base/svg.h"

#include "press/base/disk.h"
#include "press/base/fault.h"

#include <librsvg/rsvg.h>

#include <cmath>

namespace press {

namespace {

// librsvg tells the line only within its message.
[[noreturn]] void fail(const std::filesystem::path& file, GError* error) {
    // Frees the error although this function is left by a throw.
    const engine::CPointer<GError, g_error_free> owner(error);
    const std::string message = g_strchomp(error->message);
    constexpr std::string_view marker = "on line ";
    const auto at = message.find(marker);
    throw Fault({file, at == std::string::npos ? 0 : std::atoi(&message[at + marker.size()])}, message);
}

} // namespace

void Svg::Release::operator()(RsvgHandle* handle) const {
    g_object_unref(handle);
}

Svg::Svg(std::string_view text, std::filesystem::path file) : file_(std::move(file)) {
    if (text.empty())
        throw Fault({file_}, "the drawing is empty");
    GError* error = nullptr;
    handle_.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
    if (!handle_)
        fail(file_, error);
}

Svg Svg::load(const std::filesystem::path& file) {
    return {readWhole(file), file};
}

engine::Size Svg::size() const {
    double width = 0, height = 0;
    // A drawing sized in percentages has no size in pixels and is refused, as is one smaller than
    // a pixel.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle_.get(), &width, &height) || width < 1 || height < 1)
        throw Fault({file_, 1}, "the drawing needs a width and a height");
    return {static_cast<float>(width), static_cast<float>(height)};
}

void Svg::draw(cairo_t* pen, const engine::Box& box) const {
    const RsvgRectangle viewport{box.left, box.top, box.width(), box.height()};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(handle_.get(), pen, &viewport, &error))
        fail(file_, error);
}

Surface Svg::render(double scale) const {
    const auto [width, height] = size();
    const auto pixels = [&](float length) { return static_cast<int>(std::lround(length * scale)); };
    auto surface = makeSurface(pixels(width), pixels(height));
    const auto pen = penOn(surface);
    // The factors come from the rounded size, so the drawing ends at the surface's edges: 101 wide
    // at scale 0.3 gives 30 pixels and a factor of 30 / 101.
    cairo_scale(pen.get(), widthOf(surface) / double{width}, heightOf(surface) / double{height});
    draw(pen.get(), {.right = width, .bottom = height});
    return surface;
}

} // namespace press
