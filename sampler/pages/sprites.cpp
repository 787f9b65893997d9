// A set of four birds from one sheet: each flaps, and a tap switches it between flapping and gliding.
#include "sampler/pages/pages.h"
#include "tolvankBase/figures/spriteGet.h"

namespace sampler {

// Four birds are made as one set from a single sheet and description, then each is set flapping
// and given its own tap handler.
SpritesPage::SpritesPage(Page& shown, PageItems& items)
    : SamplerScreen(shown, "Sprites", "Tap a bird to let it glide or flap") {
    const auto sheet = ImageSheet::grid(File("imgAdd/sampler/bird_sheet.png"), {120, 120}, 4);
    // The loop below looks the set up by this same name, so change both together.
    items.spriteAll.names = {"birds"};
    const SpriteDescription birds{
        .sequences = {{.n = "flap", .c = 4, .t = 480ms, .l = 0}, {.n = "glide", .f = {2}, .t = 100ms}},
        .w = 180,
        .h = 180,
        .howMany = 4,
    };
    // One place for each of the `howMany` birds.
    const std::vector<SpritePlace> places{{{250, 300}}, {{500, 480}}, {{780, 300}}, {{1030, 480}}};
    makeSet(*g_items, sheet, items.spriteAll, birds, places, context.log);
    for (const auto& each : items.spriteAll.sets["birds"]) {
        const Ref<Sprite> bird = each.as<Sprite>();
        move(bird, "flap");
        // The bird's current sequence decides the next one, so no separate flag has to be kept in
        // step.
        context.buttons.make(bird, {.touch_act = [bird] { move(bird, bird->sequence() == "flap" ? "glide" : "flap"); },
                                    .uiTouchAway = true});
    }
}

} // namespace sampler
