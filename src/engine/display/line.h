// A stroke through some points.
#pragma once

#include "engine/display/display_object.h"
#include "engine/paint/bitmap.h"

namespace engine {

/// The points are measured from the line's position, which is 0, 0 at first; its anchor plays no part.
class Line : public DisplayObject {
public:
    struct Stroke {
        std::vector<Point> points;
        float width = 1;
        Color color = white;

        bool operator==(const Stroke&) const = default;
    };

    Line(Display& display, Stroke look) : DisplayObject(display), stroke(std::move(look)) {}

    Stroke stroke;

private:
    std::optional<Box> localBounds() const override;
    Point anchorPoint() const override { return {}; }
    Point anchorWithin(const Box&) const override { return {}; }
    void draw(Brush& brush) override;

    Stroke drawn_;
    float drawnScale_ = 0;
    SharedBitmap bitmap_;
};

} // namespace engine
