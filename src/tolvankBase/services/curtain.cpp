/*
 * Frames the content area with screen-sized black bars and times the white veil over the change to
 * the first page.
 */
#include "tolvankBase/services/curtain.h"

#include "engine/display/rect.h"

namespace tolvank::curtain {

void init(const Ref<Group>& group) {
    const auto bar = [&](float across, float down) {
        // Frames are given by their centre: `bar(0, -1)` is centred at (640, -400) and so ends
        // exactly at the top edge.
        return group->add<Rect>(Frame{W / 2 + across * W, H / 2 + down * H, W, H}, black);
    };
    bar(0, -1);
    bar(0, 1);
    bar(1, 0);
    bar(-1, 0)->onTap([](const TouchEvent& event) {
        event.target->display().log("leftCurtain is tapped");
        return false;
    });
}

void movieStart(SharedContext& context, std::function<void()> then, Milliseconds duration) {
    Display& display = context.engine.display;
    const auto veil = named("veil", display.stage()->add<Rect>(wholeScreen, white));
    veil->alpha = 0;
    display.tweens().start(veil, {.duration = duration / 2, .alpha = 1});
    display.tweens().start(veil, {.duration = duration / 2, .delay = duration, .alpha = 0});
    // With 1000 ms the veil is opaque at 500, starts to fade at 1000 and is gone at 1500; `then`
    // runs at 1600.
    context.timerStash.after("mainID", duration * 8 / 5, [veil, then = std::move(then)] {
        then();
        veil->removeSelf();
    });
}

} // namespace tolvank::curtain
