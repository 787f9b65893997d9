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

/// How much of each pixel lies inside a convex quad.
class Rim {
public:
    explicit Rim(const Quad& quad) {
        const float inwards = cross(quad[1] - quad[0], quad[2] - quad[1]) > 0 ? 1 : -1;
        for (std::size_t i = 0; i < 4; ++i)
            edges_[i] = {quad[i], (quad[(i + 1) % 4] - quad[i]) * (inwards / distance(quad[i], quad[(i + 1) % 4]))};
    }

    /// Fades a run of pixels that begins at `left` in `row`, from both ends, as far as the outline cuts them.
    void soften(std::span<Pixel> run, int left, int row) const {
        const auto fade = [&](int i) {
            const Pixel weight = coverage({static_cast<float>(left + i) + 0.5f, static_cast<float>(row) + 0.5f});
            run[i] = mix(0, run[i], weight);
            return weight < 256;
        };
        int first = 0;
        int last = static_cast<int>(run.size()) - 1;
        while (first <= last && fade(first))
            ++first;
        while (last > first && fade(last))
            --last;
    }

private:
    struct Edge {
        Point start;
        Point direction;
    };

    Pixel coverage(Point centre) const {
        float share = 1;
        for (const auto& [start, direction] : edges_)
            share *= std::min(1.f, std::max(0.f, cross(direction, centre - start) + 0.5f));
        return static_cast<Pixel>(share * 256 + 0.5f);
    }

    std::array<Edge, 4> edges_;
};

/// A row of the projective map, along a run of pixels.
struct Ramp {
    Ramp(const std::array<double, 3>& line, int left, int row)
        : start(static_cast<float>(line[0] * (left + 0.5) + line[1] * (row + 0.5) + line[2])),
          step(static_cast<float>(line[0])) {}

    float at(int i) const { return start + step * static_cast<float>(i); }

    float start;
    float step;
};

/// Where a fraction of a bitmap's side lies among the centres of its pixels, in 256ths, and never beyond the last.
int finePosition(float fraction, int pixels) {
    const auto whole = static_cast<float>(pixels * 256);
    return static_cast<int>(std::min(whole - 256, std::max(0.f, fraction * whole - 128)));
}

/// In batches of three plain loops, of which the compiler runs the first and the last on several pixels at once.
void sample(std::span<Pixel> run, const Bitmap& bitmap, Ramp u, Ramp v, Ramp w) {
    constexpr int batch = 64;
    const auto [width, height] = bitmap.size();
    const Pixel* pixels = bitmap.pixels().data();
    for (int done = 0; done < std::ssize(run); done += batch) {
        const int count = std::min(batch, static_cast<int>(run.size()) - done);
        int x[batch], y[batch];
        for (int i = 0; i < count; ++i) {
            const float depth = 1 / w.at(done + i);
            x[i] = finePosition(u.at(done + i) * depth, width);
            y[i] = finePosition(v.at(done + i) * depth, height);
        }
        Pixel topLeft[batch], topRight[batch], bottomLeft[batch], bottomRight[batch];
        for (int i = 0; i < count; ++i) {
            const Pixel* top = pixels + static_cast<std::ptrdiff_t>(y[i] >> 8) * width;
            const Pixel* bottom = pixels + static_cast<std::ptrdiff_t>((y[i] + 255) >> 8) * width;
            const int left = x[i] >> 8;
            const int right = (x[i] + 255) >> 8;
            topLeft[i] = top[left], topRight[i] = top[right];
            bottomLeft[i] = bottom[left], bottomRight[i] = bottom[right];
        }
        Pixel* out = run.data() + done;
        for (int i = 0; i < count; ++i)
            out[i] = mix(mix(topLeft[i], topRight[i], x[i] & 255), mix(bottomLeft[i], bottomRight[i], x[i] & 255),
                         y[i] & 255);
    }
}

/// Paints the inside of `outline` with the patch as it would lie between `corners`.
void fill(Bitmap& result, const PixelRect& area, const Patch& patch, const Quad& corners,
          std::span<const Point> outline, float margin) {
    const Matrix matrix = toUnitSquare(corners);
    const Rim rim(corners);
    for (int row = area.top; row < area.bottom; ++row) {
        const auto [first, last] = columnsOf(outline, row, margin);
        const int left = std::max(first, area.left);
        const int count = std::min(last, area.right) - left;
        if (count <= 0)
            continue;

        const auto run = result.pixels().subspan((row - area.top) * area.width() + left - area.left, count);
        if (patch.bitmap())
            sample(run, *patch.bitmap(), {matrix[0], left, row}, {matrix[1], left, row}, {matrix[2], left, row});
        else
            std::ranges::fill(run, patch.color());
        rim.soften(run, left, row);
    }
}

} // namespace

Bitmap warp(const Patch& patch, const PixelRect& area) {
    Bitmap result(area.size());
    if (isConvex(patch.corners())) {
        fill(result, area, patch, patch.corners(), patch.corners(), 1);
        return result;
    }

    // Each half is drawn as the half of a parallelogram.
    const auto& [topLeft, bottomLeft, bottomRight, topRight] = patch.corners();
    const Point diagonal = topLeft + bottomRight;
    if (const Quad whole{topLeft, bottomLeft, bottomRight, diagonal - bottomLeft}; isConvex(whole))
        fill(result, area, patch, whole, std::array{topLeft, bottomLeft, bottomRight}, 0);
    if (const Quad whole{topLeft, diagonal - topRight, bottomRight, topRight}; isConvex(whole))
        fill(result, area, patch, whole, std::array{topLeft, bottomRight, topRight}, 0);
    return result;
}

} // namespace engine
