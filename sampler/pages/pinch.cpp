// The map pans with one finger and zooms with two; the page eases the layer toward the gesture's targets.
#include "engine/display/rect.h"
#include "sampler/pages/pages.h"

namespace sampler {

// An invisible pad takes the fingers, the pinch code gets the map to work on, and a timer brings
// the map's y and scales toward the targets attached to it.
PinchPage::PinchPage(Page& shown, PageItems&)
    : SamplerScreen(shown, "Pinch zoom", "One finger pans, two zoom; a tap sets the map back") {
    // The map moves inside the paper, which clips it.
    auto window = g_items->add<Container>(Frame{W / 2, H / 2 + 30, W - 60, H - 120});
    auto map = named("map", window->add<Group>());
    map->add<Rect>(Frame{0, 0, 900, 1600}, Color::hex(0xbfe0a8), 40);
    for (int i = 0; i < 8; ++i) {
        // The y runs from -700 to 700, so the outer circles' centres stay 100 inside the 1600-high
        // sheet.
        const float y = -700 + 200 * static_cast<float>(i);
        map->add<Circle>(Point{static_cast<float>((i % 3) - 1) * 250, y}, 50.f, Color::hex(0x5aa469));
        label(*map, {static_cast<float>((i % 3) - 1) * 250, y}, fmt::format("{}", i + 1), 30);
    }
    ZoomTargets& targets = map->attach<ZoomTargets>();
    // Both start at the map's own y, so the timer leaves it still at first; `firstY` is also where
    // `map_return` sends it back.
    targets.firstY = targets.targetY = map->y;

    auto pad = named("pinch_pad", g_items->add<Rect>(Frame{W / 2, H / 2 + 30, W - 60, H - 120}));
    pad->alpha = 0;
    pad->isHitTestable = true;
    pinch_.move(pad, {.g_items = map, .pageHeight = 1600, .map_return = [map] {
                          ZoomTargets& back = map->attach<ZoomTargets>();
                          back.targetY = back.firstY;
                          back.targetXS = back.targetYS = 1;
                      }});
    timerStash.every("mapEaseID", 10ms, [map] {
        const ZoomTargets& to = map->attach<ZoomTargets>();
        // Each tick closes a fifth of the gap: from scale 1 toward 2 it gives 1.2, 1.36, 1.488.
        map->y += 0.2f * (to.targetY - map->y);
        map->xScale += 0.2f * (to.targetXS - map->xScale);
        map->yScale += 0.2f * (to.targetYS - map->yScale);
    });
}

} // namespace sampler
