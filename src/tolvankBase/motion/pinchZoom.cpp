/*
 * Turns one finger's drag into a vertical pan target and two fingers' spread into scale targets,
 * written to the `ZoomTargets` on the layer; the layer itself is not moved here. The first press
 * takes the touch focus, a second one fixes the reference distance and scales, and the last
 * release gives the focus back.
 */
#include "tolvankBase/motion/pinchZoom.h"

#include "engine/display/display.h"

#include <cmath>

namespace tolvank {

void PinchZoom::move(const Ref<>& target, PinchSetup setup) {
    setup_ = std::move(setup);
    if (setup_.g_items)
        setup_.g_items->attach<ZoomTargets>();
    target->onTouch([this](const TouchEvent& event) { return touch(event); });
}

Point PinchZoom::PZ_calculateDelta(const TouchEvent& event) const {
    for (const auto& [id, other] : previousTouches_)
        if (id != event.id)
            return other.position - event.position;
    return {};
}

// Counts the event's own finger once, recorded or not: one recorded and a second pressing gives 2,
// and so does a move with both recorded.
int PinchZoom::fingers(const TouchEvent& event) const {
    return 1 + static_cast<int>(previousTouches_.size()) - (previousTouches_.contains(event.id) ? 1 : 0);
}

bool PinchZoom::touch(const TouchEvent& event) {
    if (!setup_.g_items)
        return true;
    Group& layer = *setup_.g_items;
    ZoomTargets& targets = layer.attach<ZoomTargets>();
    const auto length = [](Point delta) { return std::hypot(delta.x, delta.y); };
    if (event.phase == TouchPhase::began) {
        targets.gotLimit = false;
        moveCount_ = 0;
        if (!isFocus_) {
            display_.touches().setFocus(event.target);
            isFocus_ = true;
            previousTouches_.clear();
        } else if (!distance_ && fingers(event) >= 2) {
            // A distance of 0 is not kept, since later moves divide by it.
            if (const float d = length(PZ_calculateDelta(event)); d > 0) {
                distance_ = d;
                xScaleOriginal_ = layer.xScale;
                yScaleOriginal_ = layer.yScale;
                display_.log("distance = {}", d);
            }
        }
        previousTouches_[event.id] = event;
        targets.thisStartGap = layer.y;
        return true;
    }
    if (!isFocus_)
        return true;
    if (event.phase == TouchPhase::moved) {
        ++moveCount_;
        if (fingers(event) == 1)
            targets.targetY = targets.thisStartGap + event.travel().y;
        if (distance_ && fingers(event) >= 2) {
            const float now = length(PZ_calculateDelta(event));
            // Measured against the start of the pinch, so steps do not pile up: going from 100 to
            // 150 apart gives 1.5, and a layer that began at scale 2 aims for 3.
            const float scale = now / *distance_;
            display_.log("newDistance({}) / distance({}) = scale({})", now, *distance_, scale);
            if (scale > 0) {
                targets.targetXS = xScaleOriginal_ * scale;
                targets.targetYS = yScaleOriginal_ * scale;
            }
        }
        previousTouches_[event.id] = event;
        return true;
    }
    if (event.isRelease()) {
        if (moveCount_ == 0 && setup_.map_return)
            setup_.map_return();
        constexpr float margin = 30;
        // The pan is limited only at a release. With half the scaled page at 600 and H / 2 at 400
        // the reach is 230, and a target that far or farther from `firstY` goes back to 200.
        const float reach = std::abs(setup_.pageHeight / 2 * targets.targetYS - H / 2) + margin;
        if (targets.targetY >= targets.firstY + reach)
            targets.targetY = targets.firstY + reach - margin;
        else if (targets.targetY <= targets.firstY - reach)
            targets.targetY = targets.firstY - reach + margin;
        previousTouches_.erase(event.id);
        // A finger that lifts during a pinch ends the pinch; the one left pans on.
        distance_.reset();
        if (previousTouches_.empty())
            endGesture(event.target);
    }
    return true;
}

void PinchZoom::endGesture(const Ref<>&) {
    display_.touches().clearFocus();
    isFocus_ = false;
    distance_.reset();
    previousTouches_.clear();
}

} // namespace tolvank
