/*
 * Loads the picture first and then copies its settled size, so a side given as 0 becomes the
 * file's own.
 */
#include "engine/display/image.h"

namespace engine {

Image::Image(Display& display, File file, Frame frame)
    : Shape(display, frame), picture_(display, std::move(file), {frame.width, frame.height}) {
    width = picture_.size().width;
    height = picture_.size().height;
}

} // namespace engine
