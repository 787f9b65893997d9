/*
 * Turns raw touch events on an object into the three force hooks, for one finger at a time. The
 * state lives in the `ForceTouch` attached to the object, and the listener itself holds just the
 * hooks. A refused press leaves that record untouched, so the later moves and release of its
 * finger are swallowed too.
 */
#include "tolvankBase/motion/touch_force.h"

#include "engine/display/display.h"
#include "engine/display/group.h"

namespace tolvank {

Point fingerIn(const TouchEvent& event, Point contentPoint) {
    const Ref<Group> parent = event.target ? event.target->parent() : Ref<Group>();
    return parent ? parent->contentToLocal(contentPoint) : contentPoint;
}

ListenerId touchForce(const Ref<>& object, ForceHooks hooks) {
    return object->onTouch([hooks = std::move(hooks)](const TouchEvent& event) {
        const Ref<>& target = event.target;
        ForceTouch& touch = target->attach<ForceTouch>();
        const auto run = [&](const std::function<void(const TouchEvent&)>& hook) {
            if (hook)
                hook(event);
        };
        if (event.phase == TouchPhase::began) {
            // A second finger would pull the object two ways, and could end a drag that the first goes on with.
            if (touch.isFocus || (hooks.touchAvail && !hooks.touchAvail()))
                return true;
            // Refused presses do not renew `lastPress`: with a delay of 500 ms after a press at
            // 1000, one at 1300 is refused and one at 1500 accepted.
            if (hooks.rapidDelay && touch.lastPress && event.time - *touch.lastPress < hooks.rapidDelay()) {
                target->display().log("cannot touch this button now");
                return true;
            }
            target->display().touches().setFocus(target, event.id);
            const Point finger = fingerIn(event);
            // Filled in before `forceBegan`, so the hook can read the grab offset; this also sets
            // `buttonCheck` back to 0.
            touch = {.isFocus = true,
                     .finger = event.id,
                     .forceStartX = target->x - finger.x,
                     .forceStartY = target->y - finger.y,
                     .lastPress = event.time};
            run(hooks.forceBegan);
        } else if (!touch.isFocus || event.id != touch.finger) {
            return true;
        } else if (event.phase == TouchPhase::moved) {
            ++touch.buttonCheck;
            run(hooks.forceMove);
        } else if (event.isRelease()) {
            run(hooks.forceEnd);
            // The hook may have done away with the target, so it is checked and its record looked
            // up afresh.
            if (target) {
                target->display().touches().clearFocus(event.id);
                target->attach<ForceTouch>().isFocus = false;
            }
        }
        return true;
    });
}

} // namespace tolvank
