// Rounded boxes and lines, drawn into bitmaps.
#pragma once

#include "engine/paint/bitmap.h"

#include <variant>

namespace engine {

struct Gradient {
    enum class Direction { down, up, right, left };

    Color from;
    Color to;
    Direction direction = Direction::down;

    bool operator==(const Gradient&) const = default;
};

using Fill = std::variant<Color, Gradient>;

/// A corner radius of half the shorter side, or more, rounds that side off completely.
Bitmap drawBox(Size size, float cornerRadius, const Fill& fill, float scale);

/// The part of the line that lies in the box.
Bitmap drawLine(std::span<const Point> points, float thickness, Color color, const Box& box, float scale);

} // namespace engine
