// Brings fingers to the display objects under them.
#pragma once

#include "engine/display/group.h"

#include <map>

namespace engine {

class Scheduler;

/// An event goes to the object that has the focus or else, front to back, to what lies under the finger, until a
/// listener consumes it.
class Touches {
public:
    Touches(Group& root, const Scheduler& scheduler) : root_(root), scheduler_(scheduler) {}

    /// While off, a finger that goes down beside another is not noticed.
    bool multitouch = false;

    void feed(TouchPhase phase, FingerId id, Point position);

    /// For every finger that has no focus of its own. A focus ends with its object, and when the last finger lifts.
    void setFocus(Ref<> object) { focus_ = std::move(object); }
    void clearFocus() { focus_ = {}; }
    const Ref<>& focus() const { return focus_; }
    /// For one finger, until it lifts.
    void setFocus(Ref<> object, FingerId id);
    void clearFocus(FingerId id) { setFocus({}, id); }
    /// So that a finger which is still down cannot go on working a scene that was left.
    void clearFocusWithin(const Ref<Group>& group);

private:
    struct Finger {
        Point start;
        Point position;
        bool wandered = false;
        Ref<> focus;
        Ref<> taker; // What consumed its press.
    };

    std::vector<Ref<>> hearersAt(Point position) const;
    std::optional<Ref<>> deliver(const TouchEvent& event, const Ref<>& ownFocus);
    void tap(const TouchEvent& event, const std::vector<Ref<>>& hearers, const Ref<>& taker);

    Group& root_;
    const Scheduler& scheduler_;
    std::map<FingerId, Finger> fingers_;
    Ref<> focus_;
};

} // namespace engine
