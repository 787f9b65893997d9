/*
 * Gives a box its geometry, painting and hit test. All three rest on outline(), the centred
 * corners moved by path, so a distorted shape is hit where it shows.
 */
#include "engine/display/shape.h"

#include "engine/display/brush.h"

namespace engine {

Shape::Shape(Display& display, Frame frame) : DisplayObject(display), width(frame.width), height(frame.height) {
    moveTo({frame.x, frame.y});
}

Quad Shape::outline() const {
    const Quad box = Box::centred({}, {width, height}).corners();
    return {box[0] + path[0], box[1] + path[1], box[2] + path[2], box[3] + path[3]};
}

std::optional<Box> Shape::localBounds() const {
    return Box::around(outline());
}

Point Shape::anchorPoint() const {
    // Measured from the centre: with a width of 100, an anchorX of 0 gives -50, the left edge, and
    // 0.5 gives 0.
    return {(anchorX - 0.5f) * width, (anchorY - 0.5f) * height};
}

void Shape::draw(Brush& brush) {
    const SharedBitmap& plain = bitmap();
    if (!plain)
        return;
    // The recoloured copy is reused until the bitmap or the effect changes. Holding on to the
    // source keeps its address from being taken by another bitmap, which would pass for the same
    // one.
    if (effect && (recoloured_.from != plain || recoloured_.effect != effect))
        recoloured_ = {plain, effect, std::make_shared<Bitmap>(withEffect(*plain, effect))};
    brush.put({effect ? recoloured_.result : plain, brush.toPixels(outline())}, blendMode);
}

void Shape::collectUnder(Point point, std::vector<Ref<>>& hits) {
    if (contains(outline(), point))
        hits.emplace_back(*this);
}

} // namespace engine
