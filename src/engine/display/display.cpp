/*
 * Holds the root of the display tree and the map from content units to window pixels. The stage is
 * added before the overlay and so is drawn beneath it. Painting refits the map to the surface,
 * lets the tree fill the draw list through a brush, and passes that list to the painter.
 */
#include "engine/display/display.h"

#include "engine/display/brush.h"

#include <cmath>

namespace engine {

Display::Display(const Setup& setup)
    : files(setup.files), log(setup.log), graveyard(setup.graveyard), scheduler(setup.scheduler), random(setup.random),
      pictures(files, log, scheduler), content_(setup.content), root_(*this), stage_(root_.add<Group>()),
      overlay_(root_.add<Group>()), tweens_(scheduler), touches_(root_, scheduler) {
    resize(setup.window);
}

// Attachments may use the display while they end.
Display::~Display() {
    for (const auto& layer : root_.members())
        layer->removeSelf();
    // Removal only moves the layers to the graveyard; this destroys them while the display's
    // members still exist.
    graveyard.clear();
}

void Display::resize(PixelSize window) {
    const Size room{static_cast<float>(std::max(window.width, 1)), static_cast<float>(std::max(window.height, 1))};
    const float fit = std::min(room.width / content_.width, room.height / content_.height);
    // Content of 400 by 400 in a window of 1000 by 500 gets a scale of 1.25 and margins of 250 and
    // 0.
    const auto margin = [&](float outer, float inner) { return std::round((outer - inner * fit) / 2); };
    toPixels_ =
        Transform::placing({margin(room.width, content_.width), margin(room.height, content_.height)}, 0, fit, fit);
}

Point Display::toContent(Point window) const {
    return (*toPixels_.inverse())(window);
}

Painter::Work Display::paint(const Surface& surface) {
    resize(surface.size);
    root_.drawInParent({.list = list_, .toPixels = toPixels_, .clip = {0, 0, surface.size.width, surface.size.height}});
    return painter_.paint(list_, surface);
}

} // namespace engine
