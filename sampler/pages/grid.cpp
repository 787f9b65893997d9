// Three lines of five numbered boxes from one grid description; a tap on a box shows its number. Below, a small
// picture of a wide screen: the masks cover what lies beside and around the content until "Open" removes the sides.
#include "engine/display/rect.h"
#include "sampler/pages/pages.h"
#include "tolvankBase/figures/display_spaceScreen.h"
#include "tolvankBase/figures/getValues.h"

namespace sampler {

GridPage::GridPage(Page& shown, PageItems&) : SamplerScreen(shown, "Grid and masks", "Tap a box to show its number") {
    GridDescription grid{
        .cols = 3, .rows = 5, .startX = 290, .startY = 170, .width = 150, .height = 110, .gapX = 25, .gapY = 30};
    getPosi(*g_items, grid, true);
    for (std::size_t k = 0; k < grid.boxes.size(); ++k) {
        const Ref<Text> number = grid.boxNum[k];
        context.buttons.make(grid.boxes[k], {.touch_act = [number] { number->alpha = 1 - number->alpha; }});
    }
    auto screen = named("wide_screen", g_items->add<Group>());
    screen->add<Rect>(Frame{640, 400, 2000, 800}, Color::hex(0x9cc98a));
    screen->add<Rect>(Frame{640, 400, 1280, 800}, Color::hex(0x3f97b5));
    label(*screen, {640, 400}, "content", 120)->color = white;
    screen->setScale(0.1f);
    screen->moveTo({W / 2 - 64, 600});
    auto masks = std::make_shared<LetterboxMasks>(curtainMake(*screen));
    button(*g_items, {W / 2 + 300, 640}, "Open", [masks] { away(*masks); });
}

} // namespace sampler
