/*
 * Keeps one bitmap of a picture file and replaces it when the size wanted in pixels is no longer
 * the bitmap's own.
 */
#include "engine/display/scaled_picture.h"

#include "engine/display/display.h"

namespace engine {

ScaledPicture::ScaledPicture(Display& display, File file, Size size)
    : display_(&display), file_(std::move(file)), size_(size) {
    // The sides are filled in separately, without keeping proportions: {100, 0} with a file of 200
    // by 50 gives {100, 50}. If the file gives no size, bitmap_ stays null.
    if (size.width == 0 || size.height == 0) {
        const auto natural = display.pictures.naturalSize(file_);
        if (!natural)
            return;
        size_ = {size.width == 0 ? natural->width : size.width, size.height == 0 ? natural->height : size.height};
    }
    bitmap_ = display.pictures.get(file_, display.pixelsFor(size_));
}

const SharedBitmap& ScaledPicture::bitmapFor(Size size) {
    // A picture that did not load is not tried again here, because the test asks for a bitmap
    // first.
    if (const auto wanted = display_->pixelsFor(size); bitmap_ && bitmap_->size() != wanted) {
        // The file may have gone since; what we have is then stretched, once.
        auto sharper = display_->pictures.get(file_, wanted);
        bitmap_ = sharper ? std::move(sharper) : std::make_shared<Bitmap>(bitmap_->resized(wanted));
    }
    return bitmap_;
}

} // namespace engine
