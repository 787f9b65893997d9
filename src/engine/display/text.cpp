/*
 * Lays words out when something first asks for their size, and draws them when they are in reach
 * of the brush. The layout and its last drawing are kept together in setting_.
 */
#include "engine/display/text.h"

#include "engine/display/brush.h"
#include "engine/display/display.h"

namespace engine {

Text::Text(Display& display, std::string words, Point place, TextStyle look, Color ink)
    : DisplayObject(display), text(std::move(words)), style(look), color(ink) {
    moveTo(place);
}

const TextLayout& Text::layout() const {
    if (!setting_ || setting_->text != text || setting_->style != style)
        setting_ = Setting{text, style, TextLayout(text, style)};
    return setting_->layout;
}

std::optional<Box> Text::localBounds() const {
    return Box::centred({}, layout().size());
}

void Text::draw(Brush& brush) {
    // Asking for the bounds also brings setting_ up to date, and the lines below rely on that.
    const Box box = *localBounds();
    if (!brush.reaches(box.corners()))
        return;

    // Upright text is drawn at the very size at which it shows; any other is drawn once and warped.
    const Transform& map = brush.toPixels;
    // Upright means no turning or slanting and one scale for both directions. Text mapped at 3 is
    // drawn at 3; turned text is drawn at the display's scale, so turning it further needs no new
    // drawing.
    const bool upright = map.xy == 0 && map.yx == 0 && map.xx == map.yy && map.xx > 0.05f && map.xx < 16;
    const float scale = upright ? map.xx : display().scale();
    if (setting_->drawnScale != scale || setting_->drawnColor != color) {
        setting_->drawing = setting_->layout.draw(color, scale);
        setting_->drawnScale = scale;
        setting_->drawnColor = color;
    }
    if (const auto& [bitmap, ink] = setting_->drawing; bitmap)
        brush.put({bitmap, (map * Transform::translation({box.left, box.top}))(ink.corners())});
}

} // namespace engine
