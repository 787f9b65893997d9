// Rectangles of pixels.
#pragma once

#include "engine/base/geometry.h"
#include "engine/paint/color.h"

#include <memory>
#include <optional>
#include <span>

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    /// The pixels that a size in content units takes at that scale: at least one, and never absurdly many.
    static PixelSize of(Size size, float scale);

    auto operator<=>(const PixelSize&) const = default;
};

struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    /// Every pixel that the box touches.
    static PixelRect covering(const Box& box);
    /// The box with its edges moved to the nearest pixel borders.
    static PixelRect nearest(const Box& box);

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    PixelSize size() const { return {width(), height()}; }
    bool empty() const { return left >= right || top >= bottom; }

    PixelRect within(const PixelRect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }

    bool operator==(const PixelRect&) const = default;
};

/// Pixels that somebody else owns, such as a window's.
struct Surface {
    Pixel* pixels = nullptr;
    PixelSize size;
    int stride = 0; ///< In pixels.

    bool operator==(const Surface&) const = default;
};

class Bitmap;
using SharedBitmap = std::shared_ptr<const Bitmap>;

class Bitmap {
public:
    /// Wholly transparent.
    explicit Bitmap(PixelSize size);
    /// For a caller that is about to write every pixel.
    static Bitmap blank(PixelSize size);

    PixelSize size() const { return size_; }
    int width() const { return size_.width; }
    int height() const { return size_.height; }

    std::span<Pixel> pixels() { return {pixels_.get(), count()}; }
    std::span<const Pixel> pixels() const { return {pixels_.get(), count()}; }
    Pixel at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * size_.width + x]; }
    Surface surface() { return {pixels_.get(), size_, size_.width}; }

    Bitmap resized(PixelSize size) const;
    /// Made on the first call and kept, so the pixels must not change afterwards.
    const SharedBitmap& halved() const;

    /// Where its alpha is above nothing, and a rectangle within that where it is whole, or an empty one: a mask lets
    /// nothing through outside the first and all through inside the second. Found on the first call and kept, as
    /// `halved` is.
    struct Coverage {
        PixelRect reach;
        PixelRect whole;
    };
    const Coverage& coverage() const;
    Bitmap cropped(const PixelRect& rect) const;

    /// A promise by its maker that nothing shows through, so that what lies beneath need not be painted.
    bool opaque = false;

private:
    /// A large bitmap has pages of its own, which go back to the system the moment it is let go, so that pictures
    /// that come and go leave no holes in the heap behind them.
    struct Release {
        std::size_t ownPages = 0; ///< In bytes; none for pixels from the heap.
        void operator()(Pixel* pixels) const;
    };
    using Pixels = std::unique_ptr<Pixel[], Release>;

    Bitmap(PixelSize size, Pixels pixels) : size_(size), pixels_(std::move(pixels)) {}
    static Pixels allocate(std::size_t count, bool cleared);

    std::size_t count() const { return static_cast<std::size_t>(size_.width) * size_.height; }

    PixelSize size_;
    Pixels pixels_;
    mutable SharedBitmap halved_;
    mutable std::optional<Coverage> coverage_;
};

} // namespace engine
