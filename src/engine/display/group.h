// Display objects that hold others.
#pragma once

#include "engine/display/display_object.h"

namespace engine {

/// Owns its members. They are drawn in order, the first lowest.
class Group : public DisplayObject {
public:
    explicit Group(Display& display) : DisplayObject(display) {}

    /// When set, the anchor applies to the joint bounds of the members, hidden ones too. Otherwise the members are laid
    /// out from the group's position.
    bool anchorChildren = false;

    /// Makes an object on top of the members: `add<Image>("images/intro.png", Frame{640, 267, 801, 534})`.
    template <std::derived_from<DisplayObject> T, typename... Arguments>
    Ref<T> add(Arguments&&... arguments) {
        auto made = std::make_unique<T>(display(), std::forward<Arguments>(arguments)...);
        Ref<T> ref = *made;
        adopt(members_.size(), std::move(made));
        return ref;
    }

    /// Takes the object from its group and puts it on top, its coordinates unchanged. Does nothing if the object is
    /// gone or would come to hold itself.
    void insert(const Ref<>& object);
    void insertAt(std::size_t index, const Ref<>& object);

    std::size_t memberCount() const { return members_.size(); }
    /// A copy, which may be walked while the group changes.
    std::vector<Ref<>> members() const;
    /// At any depth; a group holds itself.
    bool holds(const DisplayObject& object) const;
    /// The frontmost object of that name, at any depth.
    Ref<> find(std::string_view wanted) const;

protected:
    std::optional<Box> localBounds() const override;
    Point anchorPoint() const override;
    Point anchorWithin(const Box& bounds) const override;
    void draw(Brush& brush) override;
    void collectUnder(Point point, std::vector<Ref<>>& hits) override;
    void markRemoved() override;

private:
    friend class DisplayObject;

    void adopt(std::size_t index, std::unique_ptr<DisplayObject> object);
    std::unique_ptr<DisplayObject> release(DisplayObject& member);

    std::vector<std::unique_ptr<DisplayObject>> members_;
};

/// A group that shows only what lies inside its box, which is meant to stay upright. The anchor places the box about
/// the container's position; the members are laid out from that position.
class Container : public Group {
public:
    Container(Display& display, Frame frame);

    float width;
    float height;

protected:
    std::optional<Box> localBounds() const override;
    Point anchorPoint() const override { return {}; }
    Point anchorWithin(const Box&) const override { return {}; }
    void draw(Brush& brush) override;
    void collectUnder(Point point, std::vector<Ref<>>& hits) override;
};

} // namespace engine
