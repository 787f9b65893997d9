// A wooden knob that a finger slides along a rail: the sun follows it from dawn to dusk across four cuts, and a
// flower opens as it rises. Let go, everything settles on the nearest cut in the way it was going.
#include "combine/rubPaper.h"
#include "engine/display/rect.h"
#include "sampler/pages/pages.h"

namespace sampler {

HandlePage::HandlePage(Page& shown, PageItems&)
    : SamplerScreen(shown, "Drag-to-keyframe handle", "Slide the knob to the left, and let it go anywhere") {
    g_items->add<Rect>(Frame{W / 2, 330, W - 60, 480}, Color::hex(0xbfe0e8), 18);
    auto sun = named("sun", g_items->add<Circle>(Point{1050, 560}, 54.f, Color::hex(0xf2b632)));
    g_items->add<Rect>(Frame{W / 2, 670, W - 60, 200}, Color::hex(0x8cc06a), 18);
    g_items->add<Rect>(Frame{640, 545, 8, 70}, Color::hex(0x4f8a3c));
    auto flower = named("flower", g_items->add<Circle>(Point{640, 505}, 26.f, Color::hex(0xe2683f)));

    g_items->add<Rect>(Frame{640, 680, 760, 22}, Color::hex(0x8a5a3b), 11);
    auto knob = named("knob", g_items->add<Circle>(Point{1000, 680}, 34.f, Color::hex(0xc98b4f)));
    for (int cut = 0; cut < 4; ++cut)
        label(*g_items, {1000 - 240.f * static_cast<float>(cut), 725}, fmt::format("{}", cut + 1), 22);

    // Cut n of every follower shows when the knob has gone n - 1 steps of 240 to the left.
    knob->attach<DragHandle>(DragHandle{
        .follow_group = {sun, flower},
        .follow_data = PlainFollow{{
            {{.x = 1050, .y = 560}, {.x = 860, .y = 250}, {.x = 520, .y = 190}, {.x = 220, .y = 540, .a = 0.6f}},
            {{.x = 640, .y = 505, .xs = 0.4f, .ys = 0.4f},
             {.x = 640, .y = 495, .xs = 0.8f, .ys = 0.8f},
             {.x = 640, .y = 490, .r = 45, .xs = 1.3f, .ys = 1.3f},
             {.x = 640, .y = 505, .r = 90, .xs = 0.7f, .ys = 0.7f, .a = 0.8f}},
        }},
        .drag_way = DragWay::X,
        .drag_ladder = 240,
        // A hair over three steps: exactly on a whole step going forward, the knob reads the cut before.
        .howManyStep = 3.01f,
    });
    funcs_ = combine::rubPaper::move(engine_, {}, knob);
    funcs_.ani_init();
    funcs_.planet_drag();
}

} // namespace sampler
