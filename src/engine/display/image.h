// A picture from a file.
#pragma once

#include "engine/display/scaled_picture.h"
#include "engine/display/shape.h"

namespace engine {

/// A new width or height reads the file again; to animate its size, scale it.
class Image : public Shape {
public:
    /// A width or height of 0 is taken from the file.
    Image(Display& display, File file, Frame frame = {});

    const File& file() const { return picture_.file(); }
    /// False when the file is missing or damaged: the log names it, and the image keeps its place but shows nothing.
    bool loaded() const { return static_cast<bool>(picture_); }

private:
    const SharedBitmap& bitmap() override { return picture_.bitmapFor(size()); }

    ScaledPicture picture_;
};

} // namespace engine
