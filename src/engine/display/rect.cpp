/*
 * Paints a square-cornered box of one colour as a single pixel spread over the outline, and sends
 * other fills and rounded corners through Shape::draw with a cached bitmap.
 */
#include "engine/display/rect.h"

#include "engine/display/brush.h"
#include "engine/display/display.h"

namespace engine {

Rect::Rect(Display& display, Frame frame, Fill filling, float radius)
    : Shape(display, frame), fill(filling), cornerRadius(radius) {}

const SharedBitmap& Rect::bitmap() {
    // Nothing is drawn again while the look is the same. With a side of 0 or less the bitmap stays
    // null, which Shape::draw takes as nothing to paint.
    if (const Look look{size(), fill, cornerRadius, display().scale()}; look != drawn_) {
        drawn_ = look;
        bitmap_.reset();
        if (width > 0 && height > 0)
            bitmap_ = std::make_shared<Bitmap>(drawBox(look.size, cornerRadius, fill, look.scale));
    }
    return bitmap_;
}

void Rect::draw(Brush& brush) {
    const auto* color = std::get_if<Color>(&fill);
    if (!color || cornerRadius > 0)
        Shape::draw(brush);
    else
        brush.put({effect ? withEffect(color->pixel(), effect) : color->pixel(), brush.toPixels(outline())}, blendMode);
}

void Circle::collectUnder(Point point, std::vector<Ref<>>& hits) {
    // The point is measured from the centre: with a width of 40, the point 12, 16 is exactly 20
    // away and still counts.
    if (distance(point, {}) <= width / 2)
        hits.emplace_back(*this);
}

} // namespace engine
