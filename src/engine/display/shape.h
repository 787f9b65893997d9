// What images, rectangles and sprites have in common: a box that can be distorted and recoloured.
#pragma once

#include "engine/display/display_object.h"
#include "engine/paint/draw_list.h"
#include "engine/paint/effect.h"

namespace engine {

/// Its own coordinates have their origin at the centre of its box.
class Shape : public DisplayObject {
public:
    float width;
    float height;
    /// How far each corner is moved from its place: top-left, bottom-left, bottom-right, top-right.
    Quad path{};
    Effect effect;
    Blend blendMode = Blend::normal;

    Size size() const override { return {width, height}; }

protected:
    Shape(Display& display, Frame frame);

    /// What fills the box, at the size at which it shows; null for nothing.
    virtual const SharedBitmap& bitmap() = 0;

    Quad outline() const;
    std::optional<Box> localBounds() const override;
    Point anchorPoint() const override;
    Point anchorWithin(const Box&) const override { return anchorPoint(); }
    void draw(Brush& brush) override;
    void collectUnder(Point point, std::vector<Ref<>>& hits) override;

private:
    struct Recoloured {
        SharedBitmap from;
        Effect effect;
        SharedBitmap result;
    };

    Recoloured recoloured_;
};

} // namespace engine
