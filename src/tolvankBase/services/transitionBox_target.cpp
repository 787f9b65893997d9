/*
 * Starts tweens on display objects, clearing away earlier ones first. Both kinds of move pass
 * through `readyFor`, which sees to the object's stash and cancels its transitions. The stash
 * holds the rest position, to which `move` returns.
 */
#include "tolvankBase/services/transitionBox_target.h"

#include "engine/display/display.h"

namespace tolvank {

void TweenRunner::ready(const Ref<>& object) const {
    if (!object)
        return;
    object->attach<TransitionStash>(TransitionStash{object->position()}).timers.clear();
    cancelAllTransitions(object);
}

void TweenRunner::readyAnew(const Ref<>& object) const {
    // Drops the old stash, so that `ready` takes the present position as the new rest.
    if (object)
        object->detach<TransitionStash>();
    ready(object);
}

Point TweenRunner::first(const Ref<>& object) const {
    const auto* stash = object->attached<TransitionStash>();
    // There may be no stash, or one without a rest position; either way the present position
    // serves.
    return stash && stash->first ? *stash->first : object->position();
}

void TweenRunner::move(const Ref<>& object, const MoveData& steps) const {
    if (!readyFor(object, steps.size()))
        return;
    const auto rest = object->attach<TransitionStash>().first;
    // All steps start together and only their delays put them in order. An axis left out goes to
    // rest: with rest at (100, 200), a step giving only y = 50 heads for (100, 50).
    for (const auto& step : steps)
        object->display().tweens().start(object, {.duration = step.t,
                                                  .delay = step.d,
                                                  .ease = step.e,
                                                  .x = step.x || !rest ? step.x : rest->x,
                                                  .y = step.y || !rest ? step.y : rest->y,
                                                  .xScale = step.xs,
                                                  .yScale = step.ys,
                                                  .rotation = step.r,
                                                  .alpha = step.a});
}

void TweenRunner::moveCube(const Ref<>& object, const std::vector<CubeStep>& steps) const {
    if (readyFor(object, steps.size()))
        for (const auto& [t, corners, e, d] : steps)
            object->display().tweens().start(object, {.duration = t, .delay = d, .ease = e, .path = corners});
}

void TweenRunner::cancelAllTransitions(const Ref<>& object) const {
    if (!object)
        return;
    object->attach<TransitionStash>();
    object->display().tweens().cancelAll(object);
}

bool TweenRunner::readyFor(const Ref<>& object, std::size_t stepCount) const {
    // Comes before the count is checked, so an empty list still cancels what was running.
    ready(object);
    if (stepCount == 0)
        log_("there are not data for move");
    return static_cast<bool>(object);
}

} // namespace tolvank
