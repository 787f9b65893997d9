// The touch-force protocol: how a finger drives an object of the tween-and-force engine.
#pragma once

#include "engine/display/display_object.h"
#include "tolvankBase/services/design.h"

#include <functional>
#include <optional>

namespace tolvank {

/// What a widget gives an object that a finger may drive. As a rule `forceBegan` stops it (status away) and keeps the
/// grab offset, `forceMove` sets the status to force and calls `forceCont`, and `forceEnd` settles it with `readyGo`.
struct ForceHooks {
    std::function<void(const TouchEvent&)> forceBegan;
    std::function<void(const TouchEvent&)> forceMove;
    std::function<void(const TouchEvent&)> forceEnd;
    /// While this says no, presses are refused. Unset: always yes.
    std::function<bool()> touchAvail;
    /// A press that comes sooner than this after the last accepted one is refused, with a log line. Unset: none.
    std::function<Milliseconds()> rapidDelay;
};

/// The dispatcher's record of the finger on the object.
struct ForceTouch {
    bool isFocus = false;
    FingerId finger = 0;   ///< The one finger that drives the object while `isFocus` holds.
    int buttonCheck = 0;   ///< Move events since the press.
    float forceStartX = 0; ///< The object's position less the finger's at the press.
    float forceStartY = 0;
    std::optional<Milliseconds> lastPress; ///< When the last accepted press came.
};

/// Where the finger is in the coordinates of the target's group, in which the target's x and y are measured.
Point fingerIn(const TouchEvent& event, Point contentPoint);
inline Point fingerIn(const TouchEvent& event) {
    return fingerIn(event, event.position);
}

/// Listens to the object's touches: a press takes the focus for it and calls `forceBegan`, every move counts and calls
/// `forceMove`, a release calls `forceEnd` and lets go. One finger drives the object from its press to its release;
/// every other finger on it meanwhile is ignored. It keeps every event to itself, and ends with the object.
ListenerId touchForce(const Ref<>& object, ForceHooks hooks);

} // namespace tolvank
