// Anything that stands on the screen.
#pragma once

#include "engine/display/attachments.h"
#include "engine/display/touch_event.h"
#include "engine/io/files.h"

#include <string>

namespace engine {

class Display;
class Group;
class ScaledPicture;
struct Brush;

/// Made by `Group::add` and owned by its group. The public fields may be set at any time and show in the next frame.
class DisplayObject {
public:
    DisplayObject(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    std::string name;
    float x = 0; ///< Where its anchor lies in its group.
    float y = 0;
    float rotation = 0; ///< Degrees, clockwise.
    float xScale = 1;
    float yScale = 1;
    float alpha = 1;
    /// The point of its box about which it is placed, turned and scaled: from 0 at the left or top to 1.
    float anchorX = 0.5f;
    float anchorY = 0.5f;
    bool isVisible = true;
    /// Takes touches even while it is itself hidden or transparent. A hidden group, a clip or a mask still stops them.
    bool isHitTestable = false;
    /// The centre of its mask, in its own coordinates.
    float maskX = 0;
    float maskY = 0;

    Point position() const { return {x, y}; }
    void moveTo(Point place) { x = place.x, y = place.y; }
    void setScale(float scale) { xScale = yScale = scale; }

    Display& display() const { return display_; }
    Ref<Group> parent() const;
    void toFront();
    void toBack();
    /// It is gone at once, with all that is in it; its memory and attachments go when the current event is over.
    void removeSelf();

    /// Before it is scaled, turned or distorted.
    virtual Size size() const;
    /// The upright box around it on the screen, in content units, whether it shows or not.
    Box contentBounds() const;
    Point localToContent(Point point) const;
    Point contentToLocal(Point point) const;

    /// From now on it shows, and takes touches, only where that picture is opaque. False if it cannot be read.
    bool setMask(const File& file, Point centre = {});
    void clearMask();

    /// A group hears the touches on its members, after them.
    ListenerId onTouch(TouchListener listener);
    /// A tap is a release close to where the finger went down.
    ListenerId onTap(TouchListener listener);
    void removeListener(ListenerId id);

    /// Its struct of that type; the first call makes it from the arguments.
    template <typename T, typename... Arguments>
    T& attach(Arguments&&... arguments) {
        return attachments_.obtain<T>(std::forward<Arguments>(arguments)...);
    }
    template <typename T>
    T* attached() const {
        return attachments_.find<T>();
    }
    template <typename T>
    void detach() {
        bury(attachments_.take(typeid(T)));
    }

protected:
    explicit DisplayObject(Display& display);

    /// In its own coordinates, like everything below. None for a group with nothing in it.
    virtual std::optional<Box> localBounds() const = 0;
    /// The point that lies at `x`, `y`.
    virtual Point anchorPoint() const;
    virtual void draw(Brush& brush) = 0;
    /// Appends what lies under the point, frontmost first, and a group after all its members.
    virtual void collectUnder(Point point, std::vector<Ref<>>& hits);
    virtual void markRemoved() { life_->removed = true; }

    Point anchorIn(const Box& box) const;

private:
    friend class Display;
    friend class Group;
    friend class Touches;
    template <typename>
    friend class Ref;

    enum class Gesture { touch, tap };

    struct Listener {
        ListenerId id;
        Gesture gesture;
        std::shared_ptr<const TouchListener> call;
    };

    Transform toParent() const;
    Transform toContent() const;
    Box maskBox() const;
    void drawInParent(const Brush& outer);
    void collectUnderInParent(Point point, std::vector<Ref<>>& hits);
    bool maskLetsThrough(Point point) const;
    ListenerId listen(Gesture gesture, TouchListener listener);
    bool hear(Gesture gesture, TouchEvent event);
    void bury(std::shared_ptr<void> thing);

    Display& display_;
    Group* parent_ = nullptr;
    std::shared_ptr<Life> life_;
    std::unique_ptr<ScaledPicture> mask_;
    std::vector<Listener> listeners_;
    int listenersMade_ = 0;
    Attachments attachments_;
};

/// Gives an object its name where it is made: `named("home", layer->add<Image>(...))`.
template <typename T>
Ref<T> named(std::string_view name, Ref<T> object) {
    object->name = name;
    return object;
}

} // namespace engine
