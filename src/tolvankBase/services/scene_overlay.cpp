/*
 * Covers the change of scenes with a backdrop and a logo. Construction starts with the cover up
 * and clears it away, either fading the logo out or, when there are items, shrinking it upwards
 * and bringing the items in later. `stage_close` puts the cover back and then reports to its
 * caller.
 */
#include "tolvankBase/services/scene_overlay.h"

#include "engine/display/image.h"

namespace tolvank {

namespace {

constexpr MoveStep toRest{.t = 300ms, .e = Ease::outQuad};
// On its own, as for the backdrop, it waits 300 ms and is through after 800 ms.
constexpr MoveStep thenVanish{.t = 500ms, .a = 0, .e = Ease::outQuad, .d = 300ms};
constexpr MoveStep thenRise{
    .t = 500ms, .y = H / 2 - 293, .xs = 0.5f, .ys = 0.5f, .a = 0.3f, .e = Ease::outQuad, .d = 300ms};
constexpr MoveStep thenGrow{.t = 500ms, .xs = 1.2f, .ys = 1.2f, .e = Ease::outQuad, .d = 300ms};

} // namespace

SceneOverlay::SceneOverlay(SharedContext& context, const Ref<Group>& g_loading, const Ref<Group>& g_items)
    : context_(context),
      loading_back(named("loading_back", g_loading->add<Image>("imgAdd/main/sceneBetween.png", wholeScreen))),
      loading_logo(
          named("loading_logo", g_loading->add<Image>("imgAdd/main/loading_logo.png", Frame{W / 2, H / 2, 669, 669}))) {
    // Starts large and transparent, so that `toRest` has something to settle from.
    loading_logo->setScale(1.2f);
    loading_logo->alpha = 0;
    if (g_items)
        bringInLater(g_items);
    context.TBT.move(loading_logo, {toRest, g_items ? thenRise : thenVanish});
    context.TBT.move(loading_back, {thenVanish});
}

void SceneOverlay::bringInLater(const Ref<Group>& g_items) {
    // Must come before the next two lines: it registers the items where they belong, and the
    // delayed move, which names no target, returns them there.
    context_.TBT.ready(g_items);
    g_items->alpha = 0;
    g_items->y += 200;
    // Holds the items and the tween runner but not `this`, so the timer does not depend on the
    // overlay itself.
    context_.timerStash.after("loading_logoID", 1000ms, [&TBT = context_.TBT, g_items] {
        TBT.move(g_items, {{.t = 500ms, .e = Ease::outBack}});
    });
}

void SceneOverlay::stage_close(std::function<void()> onDone) {
    closing_ = true;
    context_.TBT.move(loading_logo, {toRest, thenGrow});
    context_.TBT.move(loading_back, {toRest});
    // 800 ms is the 300 ms delay of `thenGrow` plus its 500 ms run.
    context_.timerStash.after("close_stageID", 800ms, std::move(onDone));
}

} // namespace tolvank
