// Points, sizes, boxes and the affine maps between coordinate systems. y grows downwards.
#pragma once

#include <algorithm>
#include <array>
#include <optional>

namespace engine {

struct Point {
    float x = 0;
    float y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor}; }
    bool operator==(const Point&) const = default;
};

float distance(Point a, Point b);

struct Size {
    float width = 0;
    float height = 0;

    bool operator==(const Size&) const = default;
};

/// Where something stands in a layout: its centre and its size.
struct Frame {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

/// Four corners in the order top-left, bottom-left, bottom-right, top-right.
using Quad = std::array<Point, 4>;

/// An upright rectangle by its edges.
struct Box {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static Box around(const Quad& corners);
    static Box centred(Point at, Size size) {
        return {at.x - size.width / 2, at.y - size.height / 2, at.x + size.width / 2, at.y + size.height / 2};
    }

    float width() const { return right - left; }
    float height() const { return bottom - top; }
    Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    Quad corners() const { return {{{left, top}, {left, bottom}, {right, bottom}, {right, top}}}; }

    bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    /// Edges that merely touch do not overlap.
    bool overlaps(const Box& other) const;
    Box joined(const Box& other) const;

    bool operator==(const Box&) const = default;
};

/// Whether the point lies inside the outline, which may be mirrored, dented or crossed.
bool contains(const Quad& outline, Point point);

struct Transform {
    float xx = 1, yx = 0, xy = 0, yy = 1, dx = 0, dy = 0;

    static Transform translation(Point by) { return {.dx = by.x, .dy = by.y}; }
    /// Scales, then turns clockwise by `degrees`, then moves to `place`.
    static Transform placing(Point place, float degrees, float xScale, float yScale);

    Point operator()(Point p) const { return {xx * p.x + xy * p.y + dx, yx * p.x + yy * p.y + dy}; }
    Quad operator()(const Quad& q) const { return {(*this)(q[0]), (*this)(q[1]), (*this)(q[2]), (*this)(q[3])}; }

    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const {
        return {xx * inner.xx + xy * inner.yx, yx * inner.xx + yy * inner.yx,      xx * inner.xy + xy * inner.yy,
                yx * inner.xy + yy * inner.yy, xx * inner.dx + xy * inner.dy + dx, yx * inner.dx + yy * inner.dy + dy};
    }

    /// None when this flattens the plane.
    std::optional<Transform> inverse() const;
};

} // namespace engine
