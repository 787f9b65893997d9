// The touch-force protocol: how a finger drives an object of the tween-and-force engine.
#pragma once

#include "engine/display/display_object.h"
#include "tolvankBase/services/design.h"

#include <functional>

namespace tolvank {

/// What a widget gives an object that a finger may drive. As a rule `forceBegan` stops it (status away) and keeps the
/// grab offset, `forceMove` sets the status to force and calls `forceCont`, and `forceEnd` settles it with `readyGo`.
struct ForceHooks {
    std::function<void(const TouchEvent&)> forceBegan;
    std::function<void(const TouchEvent&)> forceMove;
    std::function<void(const TouchEvent&)> forceEnd;
    /// While this says no, presses are refused. Unset: always yes.
    std::function<bool()> touchAvail;
};

/// The dispatcher's record of the finger on the object.
struct ForceTouch {
    bool isFocus = false;
    int buttonCheck = 0;   ///< Move events since the press.
    float forceStartX = 0; ///< The object's position less the finger's at the press.
    float forceStartY = 0;
};

/// Where the finger is in the coordinates of the target's group, in which the target's x and y are measured.
Point fingerIn(const TouchEvent& event, Point contentPoint);
inline Point fingerIn(const TouchEvent& event) {
    return fingerIn(event, event.position);
}

/// Listens to the object's touches: a press takes the focus for it and calls `forceBegan`, every move counts and calls
/// `forceMove`, a release calls `forceEnd` and lets go. It keeps every event to itself, and ends with the object.
ListenerId touchForce(const Ref<>& object, ForceHooks hooks);

} // namespace tolvank
