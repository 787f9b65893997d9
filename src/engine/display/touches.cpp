/*
 * Follows a finger from press to release and turns what it does into touches and taps. feed()
 * updates the finger, delivers the touch, then the tap if there is one, and forgets the finger
 * last, because the tap still needs to know who took the press. Objects are held by handles, since
 * a listener may remove them.
 */
#include "engine/display/touches.h"

#include "engine/time/scheduler.h"

namespace engine {

namespace {
constexpr float tapReach = 12;
}

void Touches::setFocus(Ref<> object, FingerId id) {
    if (const auto finger = fingers_.find(id); finger != fingers_.end())
        finger->second.focus = std::move(object);
}

void Touches::clearFocusWithin(const Ref<Group>& group) {
    const auto clear = [&](Ref<>& focus) {
        if (focus && group->holds(*focus))
            focus = {};
    };
    clear(focus_);
    for (auto& [id, finger] : fingers_)
        clear(finger.focus);
}

void Touches::feed(TouchPhase phase, FingerId id, Point position) {
    // A finger that is already known keeps its first start. One that is turned away here is not
    // recorded, so its later moves and release are dropped just below.
    if (phase == TouchPhase::began && (multitouch || fingers_.empty()))
        fingers_.try_emplace(id, Finger{position, position});
    const auto known = fingers_.find(id);
    if (known == fingers_.end() || (phase == TouchPhase::moved && position == known->second.position))
        return;

    Finger& finger = known->second;
    finger.position = position;
    // Once set, this stays set: a finger that moves 15 units away and comes back gives no tap.
    // Exactly 12 is still near enough.
    finger.wandered |= distance(position, finger.start) > tapReach;
    const TouchEvent event{phase, id, position, finger.start, scheduler_.now()};

    // Looked up first, so that the tap cannot fall on something that the release has only just brought up.
    const bool isTap = phase == TouchPhase::ended && !finger.wandered;
    const auto tapped = isTap ? hearersAt(position) : std::vector<Ref<>>{};

    const auto taker = deliver(event, finger.focus);
    if (phase == TouchPhase::began && taker)
        finger.taker = *taker;
    if (isTap)
        tap(event, tapped, finger.taker);
    if (event.isRelease())
        fingers_.erase(known);
    if (fingers_.empty())
        clearFocus();
}

std::vector<Ref<>> Touches::hearersAt(Point position) const {
    std::vector<Ref<>> hearers;
    root_.collectUnderInParent(position, hearers);
    return hearers;
}

std::optional<Ref<>> Touches::deliver(const TouchEvent& event, const Ref<>& ownFocus) {
    // The finger's own focus comes before the shared one, and a removed object counts as none. A
    // focus that does not consume the event still keeps it from what lies under the finger.
    if (const Ref<> focus = ownFocus ? ownFocus : focus_)
        return focus->hear(DisplayObject::Gesture::touch, event) ? std::optional(focus) : std::nullopt;
    for (const auto& hearer : hearersAt(event.position))
        if (hearer && hearer->hear(DisplayObject::Gesture::touch, event))
            return hearer;
    return std::nullopt;
}

void Touches::tap(const TouchEvent& event, const std::vector<Ref<>>& hearers, const Ref<>& taker) {
    // The tap stops at the object that took the press, even if that one does not consume it, so
    // nothing behind it is tapped. Without a taker the handle is empty and matches no hearer.
    for (const auto& hearer : hearers)
        if ((hearer && hearer->hear(DisplayObject::Gesture::tap, event)) || hearer == taker)
            return;
}

} // namespace engine
