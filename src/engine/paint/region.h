// A set of pixels made of rectangles. Private to this folder.
#pragma once

#include "engine/paint/bitmap.h"

#include <pixman.h>

#include <vector>

namespace engine {

// Owns a pixman region, which stores its pixels as rectangles that do not overlap, so pieces that
// overlap when added are counted once. The move constructor rules out copies, and one region is
// freed by one destructor.
class Region {
public:
    Region() { pixman_region32_init(&region_); }
    explicit Region(const PixelRect& rect) : Region() { add(rect); }
    // The other is left with the freshly initialised empty region, which its destructor can still
    // release.
    Region(Region&& other) noexcept : Region() { std::swap(region_, other.region_); }
    ~Region() { pixman_region32_fini(&region_); }

    bool empty() const { return !pixman_region32_not_empty(&region_); }
    int rectCount() const { return pixman_region32_n_rects(&region_); }
    PixelRect extents() const { return toRect(region_.extents); }

    // The pointer leads into the region's own storage, hence the copy. Adding {0, 0, 10, 10} and
    // {5, 5, 15, 15} gives three rectangles, split at rows 5 and 10.
    std::vector<PixelRect> rects() const {
        int count = 0;
        const auto* first = pixman_region32_rectangles(&region_, &count);
        std::vector<PixelRect> result(static_cast<std::size_t>(count));
        std::transform(first, first + count, result.begin(), toRect);
        return result;
    }

    void add(const PixelRect& rect) {
        // An empty rectangle leaves the set as it was.
        if (!rect.empty())
            pixman_region32_union_rect(&region_, &region_, rect.left, rect.top, rect.width(), rect.height());
    }

    void subtract(const Region& other) { pixman_region32_subtract(&region_, &region_, &other.region_); }

    Region within(const PixelRect& rect) const {
        Region result;
        pixman_region32_intersect_rect(&result.region_, &region_, rect.left, rect.top, rect.width(), rect.height());
        return result;
    }

    /// Until the next call, nothing is drawn on the image outside this region.
    void confine(pixman_image_t* image) { pixman_image_set_clip_region32(image, &region_); }

private:
    static PixelRect toRect(const pixman_box32_t& box) { return {box.x1, box.y1, box.x2, box.y2}; }

    pixman_region32_t region_;
};

} // namespace engine
