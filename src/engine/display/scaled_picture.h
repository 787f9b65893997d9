// A picture file held at the size at which it shows now.
#pragma once

#include "engine/io/files.h"
#include "engine/paint/bitmap.h"

namespace engine {

class Display;

class ScaledPicture {
public:
    /// Reads it at once. A side of 0 is taken from the file.
    ScaledPicture(Display& display, File file, Size size = {});

    const File& file() const { return file_; }
    /// The size that it was made with, in content units.
    Size size() const { return size_; }
    /// False when the file is missing or damaged, which the log has been told.
    explicit operator bool() const { return bitmap_ != nullptr; }

    /// Reads it again when the size in content units, or the window's scale, is no longer the same.
    const SharedBitmap& bitmapFor(Size size);

private:
    Display* display_;
    File file_;
    Size size_;
    SharedBitmap bitmap_;
};

} // namespace engine
