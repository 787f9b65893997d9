// Pinch zoom: one finger pans a picture layer up and down and two fingers zoom it. It only sets the layer's
// targets; the page eases the layer toward them. A tap without any movement calls the page's `map_return`.
#pragma once

#include "engine/display/display.h"
#include "engine/display/group.h"
#include "tolvankBase/services/design.h"

#include <functional>
#include <map>

namespace tolvank {

/// What the gesture leaves for the page on its picture layer.
struct ZoomTargets {
    float firstY = 0; ///< The rest y, which the page sets.
    float targetY = 0;
    float targetXS = 1;
    float targetYS = 1;
    float thisStartGap = 0; ///< The layer's y at the last press.
    bool gotLimit = false;  ///< Cleared at every press; the page's own.
};

struct PinchSetup {
    Ref<Group> g_items;               ///< The layer that moves.
    float pageHeight = 1600;          ///< Of the page picture, for the bound of the pan.
    std::function<void()> map_return; ///< A tap.
};

class PinchZoom {
public:
    /// Switches multitouch on.
    explicit PinchZoom(Display& display) : display_(display) { display.touches().multitouch = true; }

    /// Makes the target the gesture's touch listener.
    void move(const Ref<>& target, PinchSetup setup);

    /// The distance from the event's finger to another recorded finger: other less this one.
    Point PZ_calculateDelta(const TouchEvent& event) const;

private:
    bool touch(const TouchEvent& event);
    int fingers(const TouchEvent& event) const;
    void endGesture(const Ref<>& target);

    Display& display_;
    PinchSetup setup_;
    bool isFocus_ = false;
    std::map<FingerId, TouchEvent> previousTouches_;
    std::optional<float> distance_;
    float xScaleOriginal_ = 1, yScaleOriginal_ = 1;
    int moveCount_ = 0;
};

} // namespace tolvank
