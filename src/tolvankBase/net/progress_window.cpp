/*
 * Shows progress by sliding a full-width bar inside a clipping box, so the bar's x alone decides
 * how much is seen. `fill` sets that x and `blink` animates the bar around it.
 */
#include "tolvankBase/net/progress_window.h"

#include "tolvankBase/services/commonFuncs.h"

namespace tolvank {

ProgressWindow::ProgressWindow(SharedContext& context, const Ref<Group>& into, const Ref<>& window, const Ref<>& cover)
    : context_(context) {
    into->insert(window);
    bar = named("down_bar", into->add<Image>("imgAdd/main/down_bar.png", Frame{0, 0, barSize.width, barSize.height}));
    // The bar must already be in a group, since the box is added to the bar's parent.
    guageMask = named("guageMask", containerPut(bar, barSize, {400, 472}));
    into->insert(cover);
    indi_txt =
        named("indi_txt",
              into->add<Text>("%", Point{641, 536},
                              TextStyle{.font = font_family.normal, .size = 18, .align = Align::center, .width = 516},
                              inkColor));
    fill(0);
}

void ProgressWindow::fill(int percentage) {
    getData_ = std::clamp(percentage, 0, 100);
    // At 25 percent x is -477 + 119.25 = -357.75, which leaves the first 119.25 units of the box
    // covered.
    bar->x = -barSize.width + barSize.width * static_cast<float>(getData_) / 100;
}

void ProgressWindow::blink() {
    const auto once = [this] {
        // The fade back waits for the first 500 ms and takes 300 ms, which fills the 800 ms period
        // exactly.
        context_.TBT.move(bar, {{.t = 500ms, .x = bar->x, .y = 0, .a = 0.5f, .e = Ease::outQuad},
                                {.t = 300ms, .x = bar->x, .y = 0, .e = Ease::outQuad, .d = 500ms}});
    };
    once();
    context_.timerStash.every("bar_blinkID", 800ms, once);
}

} // namespace tolvank
