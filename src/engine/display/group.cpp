/*
 * Keeps the ownership and order of the display tree, and passes drawing, touches and removal down
 * to the members. Objects enter a group through adopt() and leave through release(), which
 * together keep `parent_` in step with the owning list. Drawing walks the list forwards, while
 * touch and search walk it backwards to meet the frontmost member first. Container adds a fixed
 * box that limits both drawing and touch.
 */
#include "engine/display/group.h"

#include "engine/display/brush.h"

namespace engine {

void Group::insert(const Ref<>& object) {
    insertAt(members_.size(), object);
}

void Group::insertAt(std::size_t index, const Ref<>& object) {
    const auto group = object.as<Group>();
    // Without the holds() test, a group moved into its own descendant would form a ring of owners
    // cut off from the root.
    if (object && !(group && group->holds(*this)))
        adopt(index, object->parent_->release(*object));
}

void Group::adopt(std::size_t index, std::unique_ptr<DisplayObject> object) {
    object->parent_ = this;
    // Whatever joins a removed group counts as removed too, along with its own members.
    if (life_->removed)
        object->markRemoved();
    // insert() and toFront() take the index before the object is released. With 3 members,
    // bringing one to the front passes 3 while only 2 remain, and the limit turns that into 2.
    members_.insert(members_.begin() + static_cast<std::ptrdiff_t>(std::min(index, members_.size())),
                    std::move(object));
}

// The member must belong to this group, as the place found is used directly. Ownership passes to
// the caller.
std::unique_ptr<DisplayObject> Group::release(DisplayObject& member) {
    const auto place = std::ranges::find(members_, &member, &std::unique_ptr<DisplayObject>::get);
    auto released = std::move(*place);
    members_.erase(place);
    released->parent_ = nullptr;
    return released;
}

std::vector<Ref<>> Group::members() const {
    std::vector<Ref<>> result;
    for (const auto& member : members_)
        result.emplace_back(*member);
    return result;
}

bool Group::holds(const DisplayObject& object) const {
    // Climbs from the object towards the root, so the cost depends on depth and not on the number
    // of members.
    return &object == this || (object.parent_ && holds(*object.parent_));
}

Ref<> Group::find(std::string_view wanted) const {
    // Each member is searched to its full depth before the one behind it, so a deep match in front
    // wins over a direct member further back.
    for (auto member = members_.rbegin(); member != members_.rend(); ++member) {
        if ((*member)->name == wanted)
            return **member;
        if (const auto* group = dynamic_cast<const Group*>(member->get()))
            if (auto found = group->find(wanted))
                return found;
    }
    return {};
}

std::optional<Box> Group::localBounds() const {
    // Stays none when no member has bounds, so an empty group adds nothing to the box of the group
    // around it.
    std::optional<Box> joint;
    for (const auto& member : members_)
        if (const auto bounds = member->localBounds()) {
            const Box box = Box::around(member->placedAt(member->anchorWithin(*bounds))(bounds->corners()));
            joint = joint ? joint->joined(box) : box;
        }
    return joint;
}

Point Group::anchorPoint() const {
    return anchorChildren ? DisplayObject::anchorPoint() : Point{};
}

// Works from bounds the caller already has, which saves walking the members again for the anchor.
Point Group::anchorWithin(const Box& bounds) const {
    return anchorChildren ? anchorIn(bounds) : Point{};
}

void Group::draw(Brush& brush) {
    for (const auto& member : members_)
        member->drawInParent(brush);
}

void Group::collectUnder(Point point, std::vector<Ref<>>& hits) {
    // The list may already hold hits from objects in front, so only growth shows that a member of
    // this group was hit.
    const auto before = hits.size();
    for (auto member = members_.rbegin(); member != members_.rend(); ++member)
        (*member)->collectUnderInParent(point, hits);
    if (hits.size() > before)
        hits.emplace_back(*this);
}

void Group::markRemoved() {
    DisplayObject::markRemoved();
    for (const auto& member : members_)
        member->markRemoved();
}

Container::Container(Display& display, Frame frame) : Group(display), width(frame.width), height(frame.height) {
    moveTo({frame.x, frame.y});
}

std::optional<Box> Container::localBounds() const {
    // The container's position is 0, 0 here: a 200 by 100 box with both anchors at 0.5 runs from
    // -100, -50 to 100, 50. Changing the anchor moves the box but not the members.
    return Box{-anchorX * width, -anchorY * height, (1 - anchorX) * width, (1 - anchorY) * height};
}

void Container::draw(Brush& brush) {
    // drawInParent() makes a new brush for each object, so the narrower clip reaches the members
    // but not the container's siblings.
    brush.clip = brush.clip.within(PixelRect::nearest(Box::around(brush.toPixels(localBounds()->corners()))));
    Group::draw(brush);
}

void Container::collectUnder(Point point, std::vector<Ref<>>& hits) {
    // Members that stick out of the box take no touches there, just as they are not drawn there.
    if (localBounds()->contains(point))
        Group::collectUnder(point, hits);
}

} // namespace engine
