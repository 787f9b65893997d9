/*
 * Plane geometry on points, boxes, four-cornered outlines and affine transforms, each function
 * working only from its arguments and its own object.
 */
#include "engine/base/geometry.h"

#include <cmath>
#include <numbers>

namespace engine {

float distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

Box Box::around(const Quad& corners) {
    const auto& [a, b, c, d] = corners;
    return {std::min(std::min(a.x, b.x), std::min(c.x, d.x)), std::min(std::min(a.y, b.y), std::min(c.y, d.y)),
            std::max(std::max(a.x, b.x), std::max(c.x, d.x)), std::max(std::max(a.y, b.y), std::max(c.y, d.y))};
}

bool Box::overlaps(const Box& other) const {
    // Strict comparisons: boxes that merely share an edge do not overlap.
    return left < other.right && right > other.left && top < other.bottom && bottom > other.top;
}

Box Box::joined(const Box& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

bool contains(const Quad& outline, Point point) {
    bool inside = false;
    Point from = outline.back();
    for (const Point to : outline) {
        // Counts the edges to the right of the point; an odd number means inside. One end of the
        // test is open, so a corner level with the point is not counted twice, and a level edge
        // never reaches the division by its height.
        const bool crossesRow = (from.y > point.y) != (to.y > point.y);
        if (crossesRow && point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y))
            inside = !inside;
        from = to;
    }
    return inside;
}

Transform Transform::placing(Point place, float degrees, float xScale, float yScale) {
    // Without a turn the scales are kept exactly, with no rounding from sine and cosine.
    if (degrees == 0)
        return {xScale, 0, 0, yScale, place.x, place.y};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    // Scales first, then turns, then moves: at 90 degrees with an `xScale` of 2, the point (1, 0)
    // lands about (0, 2) from `place`.
    return {cosine * xScale, sine * xScale, -sine * yScale, cosine * yScale, place.x, place.y};
}

std::optional<Transform> Transform::inverse() const {
    const float area = xx * yy - xy * yx;
    // Turns away zero, as from a scale of 0, and also infinite, NaN and subnormal areas, by which
    // dividing gives no usable result.
    if (!std::isnormal(area))
        return std::nullopt;
    return Transform{
        yy / area, -yx / area, -xy / area, xx / area, (xy * dy - yy * dx) / area, (yx * dx - xx * dy) / area};
}

} // namespace engine
