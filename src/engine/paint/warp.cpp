// pixman can do this too, but at a quarter of the speed, and its fixed-point matrix is too coarse for a turning page.
#include "engine/paint/warp.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {

/// A projective map, row by row.
using Matrix = std::array<std::array<double, 3>, 3>;

float cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

bool isConvex(const Quad& quad) {
    int turns = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const float turn = cross(quad[(i + 1) % 4] - quad[i], quad[(i + 2) % 4] - quad[(i + 1) % 4]);
        turns += (turn > 1) - (turn < -1);
    }
    return std::abs(turns) == 4;
}

/// From the screen to the unit square whose corners lie on those of the convex quad.
Matrix toUnitSquare(const Quad& quad) {
    const auto& [topLeft, bottomLeft, bottomRight, topRight] = quad;
    const Point skew = topLeft - topRight + bottomRight - bottomLeft;
    const Point right = topRight - bottomRight;
    const Point bottom = bottomLeft - bottomRight;
    const double g = cross(skew, bottom) / cross(right, bottom);
    const double h = cross(right, skew) / cross(right, bottom);
    const double a = topRight.x * (g + 1) - topLeft.x, b = bottomLeft.x * (h + 1) - topLeft.x, c = topLeft.x;
    const double d = topRight.y * (g + 1) - topLeft.y, e = bottomLeft.y * (h + 1) - topLeft.y, f = topLeft.y;
    return {{{e - f * h, c * h - b, b * f - c * e},
             {f * g - d, a - c * g, c * d - a * f},
             {d * h - e * g, b * g - a * h, a * e - b * d}}};
}

/// The columns of one row whose centres lie inside the outline, or within `margin` of it.
std::pair<int, int> columnsOf(std::span<const Point> outline, int row, float margin) {
    const float above = static_cast<float>(row) + 0.5f - margin;
    const float below = static_cast<float>(row) + 0.5f + margin;
    Box reach{.left = std::numeric_limits<float>::max(), .right = std::numeric_limits<float>::lowest()};
    for (Point from = outline.back(); const Point to : outline) {
        const auto [top, bottom] = std::minmax(from.y, to.y);
        if (top < bottom && top <= below && bottom >= above)
            for (const float y : {std::max(top, above), std::min(bottom, below)}) {
                const float x = from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
                reach.left = std::min(reach.left, x - margin);
                reach.right = std::max(reach.right, x + margin);
            }
        from = to;
    }
    const auto columns = PixelRect::nearest(reach);
    return {columns.left, columns.right};
}

/// Two channels at a time; `weight` is out of 256.
Pixel mix(Pixel a, Pixel b, Pixel weight) {
    const Pixel redAndBlue = ((a & 0xff00ff) * (256 - weight) + (b & 0xff00ff) * weight) >> 8;
    const Pixel alphaAndGreen = (a >> 8 & 0xff00ff) * (256 - weight) + (b >> 8 & 0xff00ff) * weight;
    return (redAndBlue & 0xff00ff) | (alphaAndGreen & 0xff00ff00);
}

/// The patch's pixels, transparent beyond its edges, which is what softens the outline.
class Texture {
public:
    explicit Texture(const Patch& patch) : color_(patch.color()) {
        const auto& corners = patch.corners();
        const auto* bitmap = patch.bitmap();
        pixels_ = bitmap ? bitmap->pixels().data() : nullptr;
        size_ = bitmap ? bitmap->size()
                       : PixelSize::of({distance(corners[0], corners[3]), distance(corners[0], corners[1])}, 1);
    }

    /// `u` and `v` run from 0 to 1 across it.
    Pixel sample(float u, float v) const {
        if (!(u > -1 && u < 2 && v > -1 && v < 2))
            return 0;
        const int fineX = static_cast<int>(u * static_cast<float>(size_.width * 256)) - 128;
        const int fineY = static_cast<int>(v * static_cast<float>(size_.height * 256)) - 128;
        const int x = fineX >> 8;
        const int y = fineY >> 8;
        const auto blend = [&](Pixel topLeft, Pixel topRight, Pixel bottomLeft, Pixel bottomRight) {
            return mix(mix(topLeft, topRight, fineX & 255), mix(bottomLeft, bottomRight, fineX & 255), fineY & 255);
        };
        if (x < 0 || y < 0 || x + 1 >= size_.width || y + 1 >= size_.height)
            return blend(at(x, y), at(x + 1, y), at(x, y + 1), at(x + 1, y + 1));
        if (!pixels_)
            return color_;
        const Pixel* first = pixels_ + y * size_.width + x;
        return blend(first[0], first[1], first[size_.width], first[size_.width + 1]);
    }

private:
    Pixel at(int x, int y) const {
        if (x < 0 || y < 0 || x >= size_.width || y >= size_.height)
            return 0;
        return pixels_ ? pixels_[y * size_.width + x] : color_;
    }

    const Pixel* pixels_;
    Pixel color_;
    PixelSize size_;
};

/// Paints the inside of `outline` with the texture as it lies between `corners`.
void fill(Bitmap& result, const PixelRect& area, const Texture texture, const Quad& corners,
          std::span<const Point> outline, float margin) {
    const Matrix matrix = toUnitSquare(corners);
    for (int row = area.top; row < area.bottom; ++row) {
        const auto [first, last] = columnsOf(outline, row, margin);
        const int left = std::max(first, area.left);
        const int count = std::min(last, area.right) - left;
        if (count <= 0)
            continue;

        const auto along = [&](const std::array<double, 3>& line) {
            return [start = static_cast<float>(line[0] * (left + 0.5) + line[1] * (row + 0.5) + line[2]),
                    step = static_cast<float>(line[0])](int i) { return start + step * static_cast<float>(i); };
        };
        const auto u = along(matrix[0]), v = along(matrix[1]), w = along(matrix[2]);
        Pixel* out = &result.pixels()[static_cast<std::size_t>(row - area.top) * area.width() + left - area.left];
        for (int i = 0; i < count; ++i) {
            const float depth = 1 / w(i);
            out[i] = texture.sample(u(i) * depth, v(i) * depth);
        }
    }
}

} // namespace

Bitmap warp(const Patch& patch, const PixelRect& area) {
    Bitmap result(area.size());
    const Texture texture(patch);
    if (isConvex(patch.corners())) {
        fill(result, area, texture, patch.corners(), patch.corners(), 1);
        return result;
    }

    // Each half is drawn as the half of a parallelogram.
    const auto& [topLeft, bottomLeft, bottomRight, topRight] = patch.corners();
    const Point diagonal = topLeft + bottomRight;
    if (const Quad whole{topLeft, bottomLeft, bottomRight, diagonal - bottomLeft}; isConvex(whole))
        fill(result, area, texture, whole, std::array{topLeft, bottomLeft, bottomRight}, 0);
    if (const Quad whole{topLeft, diagonal - topRight, bottomRight, topRight}; isConvex(whole))
        fill(result, area, texture, whole, std::array{topLeft, bottomRight, topRight}, 0);
    return result;
}

} // namespace engine
