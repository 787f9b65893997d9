/*
 * Allocates, scales and crops bitmaps, and turns fractional boxes and sizes into whole pixels.
 * Pixels come from `allocate`, whose deleter records whether they were mapped or taken from the
 * heap, so that they go back the same way. Scaling and cropping let pixman write into a `blank`
 * bitmap, and `halved` keeps its result for later calls.
 */
#include "engine/paint/bitmap.h"

#include "engine/paint/pixman_image.h"

#include <cmath>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace engine {

namespace {

/// Far beyond any screen; not-a-number ends up there too.
int toPixels(float coordinate) {
    // Converting a float that an int cannot hold is undefined, hence the limits. Comparisons with
    // not-a-number are false, which sends it to `-far`.
    constexpr float far = 1 << 20;
    return static_cast<int>(coordinate > -far ? std::min(coordinate, far) : -far);
}

// Halves go up on both sides of zero, 0.5 to 1 and -0.5 to 0, so a box keeps its size in pixels
// when it moves by whole pixels across the origin.
int nearestPixel(float coordinate) {
    return toPixels(std::floor(coordinate + 0.5f));
}

} // namespace

PixelSize PixelSize::of(Size size, float scale) {
    const auto side = [&](float length) { return std::clamp(nearestPixel(std::abs(length) * scale), 1, 8192); };
    return {side(size.width), side(size.height)};
}

PixelRect PixelRect::covering(const Box& box) {
    return {toPixels(std::floor(box.left)), toPixels(std::floor(box.top)), toPixels(std::ceil(box.right)),
            toPixels(std::ceil(box.bottom))};
}

PixelRect PixelRect::nearest(const Box& box) {
    return {nearestPixel(box.left), nearestPixel(box.top), nearestPixel(box.right), nearestPixel(box.bottom)};
}

Bitmap::Pixels Bitmap::allocate(std::size_t count, bool cleared) {
#if __has_include(<sys/mman.h>)
    // A quarter of a megabyte is a picture of 256 x 256; smaller ones are not worth a system call.
    constexpr std::size_t ownPagesFrom = std::size_t{256} * 1024;
    // The threshold is in bytes: 256 x 256 pixels of 4 bytes are exactly 262144 and get pages of
    // their own. If mapping fails, the heap serves instead.
    if (const std::size_t bytes = count * sizeof(Pixel); bytes >= ownPagesFrom) {
        void* pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages != MAP_FAILED) // New pages are cleared already.
            return Pixels(static_cast<Pixel*>(pages), {bytes});
    }
#endif
    return Pixels(cleared ? new Pixel[count]() : new Pixel[count], Release{});
}

void Bitmap::Release::operator()(Pixel* pixels) const {
#if __has_include(<sys/mman.h>)
    if (ownPages) {
        munmap(pixels, ownPages);
        return;
    }
#endif
    delete[] pixels;
}

Bitmap::Bitmap(PixelSize size) : size_(size), pixels_(allocate(count(), true)) {}

// Pixels from the heap are uninitialised here, so they must be written before anything reads them.
Bitmap Bitmap::blank(PixelSize size) {
    return {size, allocate(static_cast<std::size_t>(size.width) * size.height, false)};
}

// From 1000 wide to 100 the steps are 500, 250, 125 and 100. Enlarging takes a single step, as the
// wanted size is then the larger one in `step`.
Bitmap Bitmap::resized(PixelSize size) const {
    // Bilinear filtering skips pixels when it more than halves, so a long way down is taken in steps.
    const PixelSize step{std::max(size.width, (width() + 1) / 2), std::max(size.height, (height() + 1) / 2)};
    auto result = blank(step);
    result.opaque = opaque;
    const auto source = stretchedViewOf(*this, {0, 0, static_cast<float>(step.width), static_cast<float>(step.height)});
    pixman_image_composite32(PIXMAN_OP_SRC, source.get(), nullptr, viewOf(result.surface()).get(), 0, 0, 0, 0, 0, 0,
                             step.width, step.height);
    return step == size ? std::move(result) : result.resized(size);
}

// Odd sides round up, so 5 gives 3 and a side of 1 stays 1. The first call writes `halved_`
// without a lock, so threads must not make it at the same time. The reference lives as long as
// this bitmap; a copy of the pointer may outlive it.
const SharedBitmap& Bitmap::halved() const {
    if (!halved_)
        halved_ = std::make_shared<Bitmap>(resized({(width() + 1) / 2, (height() + 1) / 2}));
    return halved_;
}

// `rect` is in this bitmap's pixels, and its top-left corner becomes 0, 0 of the result.
Bitmap Bitmap::cropped(const PixelRect& rect) const {
    auto result = blank(rect.size());
    pixman_image_composite32(PIXMAN_OP_SRC, viewOf(*this).get(), nullptr, viewOf(result.surface()).get(), rect.left,
                             rect.top, 0, 0, 0, 0, rect.width(), rect.height());
    return result;
}

} // namespace engine
