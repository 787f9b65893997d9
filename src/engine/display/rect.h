// Rectangles, rounded or not, and circles.
#pragma once

#include "engine/display/shape.h"
#include "engine/paint/shapes.h"

namespace engine {

class Rect : public Shape {
public:
    Rect(Display& display, Frame frame, Fill filling = white, float radius = 0);

    Fill fill;
    float cornerRadius;

private:
    // What the bitmap was last made for. It is compared as a whole, so a new value that affects
    // the drawing must become a member here.
    struct Look {
        Size size;
        Fill fill;
        float cornerRadius = 0;
        float scale = 0;

        bool operator==(const Look&) const = default;
    };

    const SharedBitmap& bitmap() override;
    void draw(Brush& brush) override;

    Look drawn_;
    SharedBitmap bitmap_;
};

// A square whose corners are rounded by half its side: radius 20 gives a 40 by 40 box with a
// cornerRadius of 20. The three values are independent afterwards.
class Circle : public Rect {
public:
    Circle(Display& display, Point centre, float radius, Fill filling = white)
        : Rect(display, {centre.x, centre.y, 2 * radius, 2 * radius}, filling, radius) {}

private:
    void collectUnder(Point point, std::vector<Ref<>>& hits) override;
};

} // namespace engine
