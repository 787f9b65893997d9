/*
 * Draws a stroke into a bitmap that is kept until the stroke or the display's scale changes, and
 * places it by the box round its points.
 */
#include "engine/display/line.h"

#include "engine/display/brush.h"
#include "engine/display/display.h"
#include "engine/paint/shapes.h"

namespace engine {

std::optional<Box> Line::localBounds() const {
    std::optional<Box> joint;
    for (const Point point : stroke.points) {
        // A point counts as a square of side width: points 0, 0 and 10, 0 with width 2 give a box
        // from -1, -1 to 11, 1. Without points there is no box, and draw() stops early.
        const Box dot = Box::centred(point, {stroke.width, stroke.width});
        joint = joint ? joint->joined(dot) : dot;
    }
    return joint;
}

void Line::draw(Brush& brush) {
    const auto box = localBounds();
    if (!box || !(stroke.width > 0))
        return;
    if (stroke != drawn_ || display().scale() != drawnScale_) {
        drawn_ = stroke;
        drawnScale_ = display().scale();
        bitmap_ = std::make_shared<Bitmap>(drawLine(stroke.points, stroke.width, stroke.color, *box, drawnScale_));
    }
    brush.put({bitmap_, brush.toPixels(box->corners())});
}

} // namespace engine
