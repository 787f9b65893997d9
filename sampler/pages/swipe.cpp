// A day that a finger scrubs through: each swipe to the right moves the sun and the cloud on to the next hour, each
// swipe to the left back to the one before; let go short of halfway, they go back.
#include "engine/display/rect.h"
#include "sampler/pages/pages.h"

namespace sampler {

SwipePage::SwipePage(Page& shown, PageItems&)
    : SamplerScreen(shown, "Swipe scrubbing", "Swipe to the right or the left, anywhere on the sky") {
    auto sky = named("sky", g_items->add<Rect>(Frame{W / 2, 360, W - 60, 540}, Color::hex(0xbfe0e8), 18));
    auto sun = named("sun", g_items->add<Circle>(Point{0, 0}, 50.f, Color::hex(0xf2b632)));
    g_items->add<Rect>(Frame{W / 2, 680, W - 60, 180}, Color::hex(0x8cc06a), 18);
    auto cloud = named("cloud", g_items->add<Rect>(Frame{0, 0, 200, 70}, Color::hex(0xf4f1e8), 35));
    for (const Ref<>& part : std::array<Ref<>, 2>{sun, cloud})
        part->isHitTestable = false;

    // The first track: the sun's hours, then the cloud's, in absolute places.
    rows_ = {{
        {{.x = 200, .y = 600}, {.x = 460, .y = 260}, {.x = 820, .y = 220}, {.x = 1080, .y = 600, .a = 0.7f}},
        {{.x = 900, .y = 220}, {.x = 700, .y = 300}, {.x = 460, .y = 260, .xS = 1.2f}, {.x = 300, .y = 200}},
    }};
    auto hour = label(*g_items, {640, 700}, "");
    chaseCont(context, {sun, cloud}, rows_, sky, "day",
              {.thisD = 180, .continueAct = [hour] { hour->text = "the end of the day"; }});
}

} // namespace sampler
