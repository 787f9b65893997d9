// A frame as plain data: what the display objects hand to the painter.
#pragma once

#include "engine/paint/bitmap.h"

#include <vector>

namespace engine {

enum class Blend : std::uint8_t { normal, multiply };

/// A bitmap, or a plain colour, stretched between four corners on the screen.
class Patch {
public:
    /// How much work it is to paint.
    enum class Fit : std::uint8_t { pixelForPixel, stretched, warped };

    /// An upright patch that is within a pixel of its own size is moved onto whole pixels, and so stays sharp.
    Patch(SharedBitmap bitmap, const Quad& corners);
    Patch(Pixel color, const Quad& corners);

    const Bitmap* bitmap() const { return bitmap_.get(); }
    Pixel color() const { return color_; }
    const Quad& corners() const { return corners_; }
    Fit fit() const { return fit_; }
    /// The pixels that it may touch.
    const PixelRect& area() const { return area_; }
    bool coversItsArea() const;

    bool operator==(const Patch&) const = default;

private:
    void placeFreely(Fit fit);

    PixelRect area_;
    SharedBitmap bitmap_;
    Pixel color_ = 0;
    Fit fit_ = Fit::pixelForPixel;
    Quad corners_{};
};

/// Lets through as much as the patch is opaque, and nothing outside it.
struct Stencil {
    Patch patch;
    std::shared_ptr<const Stencil> outer;
};

struct DrawItem {
    PixelRect area; ///< The patch's area, less what is clipped.
    Patch patch;
    std::uint8_t alpha = 255;
    Blend blend = Blend::normal;
    std::shared_ptr<const Stencil> stencil;

    bool hidesWhatIsBeneath() const;
    bool operator==(const DrawItem& other) const;
};

/// From the bottom up.
using DrawList = std::vector<DrawItem>;

} // namespace engine
