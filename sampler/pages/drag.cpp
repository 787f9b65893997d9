// Drag the leaf: it eases after the finger within its box, the hills copy shares of its travel, and the basket under
// it lights up. Let go, and it eases back inside its limits. The cloud follows the tilt of the device.
#include "engine/display/display.h"
#include "engine/display/rect.h"
#include "sampler/pages/pages.h"

namespace sampler {

DragPage::DragPage(Page& shown, PageItems&) : SamplerScreen(shown, "Drag and tilt", "Drag the leaf over a basket") {
    auto far = named("far_hill", g_items->add<Rect>(Frame{640, 700, 1400, 260}, Color::hex(0x9cc98a), 130));
    auto near = named("near_hill", g_items->add<Rect>(Frame{640, 760, 1500, 200}, Color::hex(0x5aa469), 100));
    std::vector<Ref<>> baskets, glows;
    for (const float x : {340.f, 940.f}) {
        glows.push_back(g_items->add<Rect>(Frame{x, 520, 200, 130}, Color::hex(0xffc93c), 30));
        baskets.push_back(g_items->add<Rect>(Frame{x, 520, 170, 100}, Color::hex(0x8a5a3b), 24));
        glows.back()->alpha = 0.5f;
    }
    auto cloud = named("cloud", g_items->add<Rect>(Frame{1040, 170, 200, 70}, white, 35));
    auto leaf = named("leaf", g_items->add<Rect>(Frame{640, 300, 120, 70}, Color::hex(0xe8a13a), 35));

    swipe_.followReady({far, near}, false, false, std::array<float, 4>{-80, 80, -20, 20});
    swipe_.followReady({cloud}, true, false);
    cloud->attach<SwipeItem>().limitX = {-200, 200};

    // The hills follow on every tick of the leaf, so that they glide on after the finger stops.
    const FollowSet hills{.draw = leaf, .follow = {far, near}, .speedX = {-0.1f, -0.25f}, .speedY = {0, 0}};
    swipe_.init(leaf, "leaf",
                SwipeOptions{.limitX = {-400, 400},
                             .limitY = {-100, 260},
                             .anotherItems = baskets,
                             .showItems = glows,
                             .addFuncs = [this, hills] { swipe_.moveShow(hills); }});
    leaf->onTouch([this, leaf, hills](const TouchEvent& event) {
        // The finger keeps the leaf while it moves faster than the leaf can follow.
        if (event.phase == TouchPhase::began) {
            leaf->display().touches().setFocus(leaf, event.id);
            swipe_.start(leaf);
            for (const auto& hill : hills.follow)
                swipe_.start(hill);
        } else if (event.phase == TouchPhase::moved) {
            swipe_.swiping(event, leaf);
        } else {
            leaf->display().touches().clearFocus(event.id);
            swipe_.swipeEnd(leaf, false);
        }
        return true;
    });
    swipe_.start(leaf);
}

} // namespace sampler
