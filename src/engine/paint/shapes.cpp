/*
 * Draws boxes and lines with cairo into a fresh bitmap of the wanted size times the scale. Both
 * functions build a path in content units on a canvas laid over the bitmap, choose a source and
 * paint once.
 */
#include "engine/paint/shapes.h"

#include "engine/paint/cairo_canvas.h"

#include <numbers>

namespace engine {

namespace {

// The start point takes `from` and the end point `to`. For `up` in a box 40 high the line runs
// from (0, 40) to (0, 0).
void setGradient(cairo_t* canvas, const Gradient& gradient, Size size) {
    using enum Gradient::Direction;
    const auto way = gradient.direction;
    const CPointer<cairo_pattern_t, cairo_pattern_destroy> pattern{
        cairo_pattern_create_linear(way == left ? size.width : 0, way == up ? size.height : 0,
                                    way == right ? size.width : 0, way == down ? size.height : 0)};
    for (const auto& [offset, color] : {std::pair{0, gradient.from}, {1, gradient.to}})
        cairo_pattern_add_color_stop_rgba(pattern.get(), offset, color.red, color.green, color.blue, color.alpha);
    // The canvas takes its own reference, so the pattern may be released on return.
    cairo_set_source(canvas, pattern.get());
}

} // namespace

Bitmap drawBox(Size size, float cornerRadius, const Fill& fill, float scale) {
    Bitmap bitmap(PixelSize::of(size, scale));
    const auto canvas = canvasOn(bitmap, {0, 0, size.width, size.height});

    // A box of 100 by 40 with a corner radius of 30 gets 20, so the arcs never overlap.
    const float radius = std::min({cornerRadius, size.width / 2, size.height / 2});
    const float right = size.width - radius;
    const float bottom = size.height - radius;
    double angle = 0;
    // Cairo joins each arc to the one before by a straight line, which makes the sides. The
    // centres must therefore follow the angle, which starts at the right and turns towards the
    // bottom. With radius 0 each arc is just its corner point.
    for (const Point centre : {Point{right, bottom}, {radius, bottom}, {radius, radius}, {right, radius}}) {
        cairo_arc(canvas.get(), centre.x, centre.y, radius, angle, angle + std::numbers::pi / 2);
        angle += std::numbers::pi / 2;
    }

    if (const auto* gradient = std::get_if<Gradient>(&fill)) {
        setGradient(canvas.get(), *gradient, size);
        // Rounded corners leave pixels uncovered, so they rule out an opaque bitmap.
        bitmap.opaque = radius == 0 && gradient->from.alpha >= 1 && gradient->to.alpha >= 1;
    } else {
        setColor(canvas.get(), std::get<Color>(fill));
    }
    cairo_fill(canvas.get());
    return bitmap;
}

Bitmap drawLine(std::span<const Point> points, float thickness, Color color, const Box& box, float scale) {
    Bitmap bitmap(PixelSize::of({box.width(), box.height()}, scale));
    const auto canvas = canvasOn(bitmap, box);
    // Without a current point the first call only moves there.
    for (const Point point : points)
        cairo_line_to(canvas.get(), point.x, point.y);
    cairo_set_line_width(canvas.get(), thickness);
    cairo_set_line_cap(canvas.get(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(canvas.get(), CAIRO_LINE_JOIN_ROUND);
    setColor(canvas.get(), color);
    cairo_stroke(canvas.get());
    return bitmap;
}

} // namespace engine
