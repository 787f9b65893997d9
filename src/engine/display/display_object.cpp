/*
 * Places, draws and hit-tests one object of the display tree, and calls its listeners. Drawing and
 * touch share the map from toParent(): drawing adds it to the outer brush, while touch inverts it
 * to bring the point into the object's own coordinates. Anchor and bounds rest on localBounds(),
 * which subclasses supply; an empty box stands in for none. Removal marks the object at once but
 * leaves its memory to the graveyard, so a listener may remove the object it is called on.
 */
#include "engine/display/display_object.h"

#include "engine/display/brush.h"
#include "engine/display/display.h"
#include "engine/display/scaled_picture.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void abortOnDeadRef() {
    std::fputs("a display object was used after the event that removed it\n", stderr);
    std::abort();
}

// The Life record is shared so that it can outlast the object; the destructor then clears its
// pointer.
DisplayObject::DisplayObject(Display& display)
    : display_(display), life_(std::make_shared<Life>(Life{.object = this})) {}

DisplayObject::~DisplayObject() {
    *life_ = {.object = nullptr, .removed = true};
}

Ref<Group> DisplayObject::parent() const {
    return parent_ ? Ref<Group>(*parent_) : Ref<Group>();
}

void DisplayObject::toFront() {
    if (parent_)
        parent_->insert(*this);
}

void DisplayObject::toBack() {
    if (parent_)
        parent_->insertAt(0, *this);
}

void DisplayObject::removeSelf() {
    // Also stops here if an enclosing group was removed first, since that marks everything inside
    // it.
    if (!parent_ || life_->removed)
        return;
    markRemoved();
    bury(parent_->release(*this));
}

void DisplayObject::bury(std::shared_ptr<void> thing) {
    display_.graveyard.bury(std::move(thing));
}

Size DisplayObject::size() const {
    const auto box = localBounds().value_or(Box{});
    return {box.width(), box.height()};
}

Point DisplayObject::anchorIn(const Box& box) const {
    return {box.left + anchorX * box.width(), box.top + anchorY * box.height()};
}

Point DisplayObject::anchorPoint() const {
    return anchorIn(localBounds().value_or(Box{}));
}

Transform DisplayObject::toParent() const {
    auto transform = Transform::placing(position(), rotation, xScale, yScale);
    // Shifts the object so that its anchor point lands on `x`, `y`. At (100, 50) with scale 2 and
    // anchor point (10, 5), the origin goes to (80, 40), and the anchor to (20 + 80, 10 + 40),
    // which is (100, 50) again.
    const Point origin = transform(anchorPoint() * -1);
    transform.dx = origin.x;
    transform.dy = origin.y;
    return transform;
}

Transform DisplayObject::toContent() const {
    return parent_ ? parent_->toContent() * toParent() : toParent();
}

Box DisplayObject::contentBounds() const {
    return Box::around(toContent()(localBounds().value_or(Box{}).corners()));
}

Point DisplayObject::localToContent(Point point) const {
    return toContent()(point);
}

Point DisplayObject::contentToLocal(Point point) const {
    // An object scaled to nothing has no inverse; the point then comes back unchanged.
    return toContent().inverse().value_or(Transform{})(point);
}

bool DisplayObject::setMask(const File& file, Point centre) {
    mask_ = std::make_unique<ScaledPicture>(display_, file);
    maskX = centre.x;
    maskY = centre.y;
    // The earlier mask is already gone by now, so a picture that cannot be read leaves the object
    // with no mask at all.
    if (!*mask_)
        clearMask();
    return mask_ != nullptr;
}

void DisplayObject::clearMask() {
    mask_.reset();
}

Box DisplayObject::maskBox() const {
    return Box::centred({maskX, maskY}, mask_->size());
}

void DisplayObject::drawInParent(const Brush& outer) {
    if (!isVisible || !(alpha > 0))
        return;
    // An alpha above 1 counts as 1, so a member cannot make up for a faint group.
    Brush brush{outer.list, outer.toPixels * toParent(), outer.alpha * std::min(alpha, 1.f), outer.clip, outer.stencil};
    if (mask_) {
        Patch patch(mask_->bitmapFor(mask_->size()), brush.toPixels(maskBox().corners()));
        brush.clip = brush.clip.within(patch.area());
        // Links to the outer stencil, so the masks of enclosing groups are carried along.
        brush.stencil = std::make_shared<Stencil>(Stencil{std::move(patch), outer.stencil});
    }
    draw(brush);
}

bool DisplayObject::maskLetsThrough(Point point) const {
    const Box box = maskBox();
    if (!box.contains(point))
        return false;
    const Bitmap& bitmap = *mask_->bitmapFor(mask_->size());
    const auto pixel = [](float fraction, int pixels) {
        // A point 25 units into a box 100 wide falls on pixel 12 of a bitmap 50 wide. The limit
        // catches a fraction that rounds up to 1.
        return std::min(static_cast<int>(fraction * static_cast<float>(pixels)), pixels - 1);
    };
    return bitmap.at(pixel((point.x - box.left) / box.width(), bitmap.width()),
                     pixel((point.y - box.top) / box.height(), bitmap.height())) >= 0x80000000;
}

void DisplayObject::collectUnderInParent(Point point, std::vector<Ref<>>& hits) {
    if (!isHitTestable && !(isVisible && alpha > 0))
        return;
    const auto fromParent = toParent().inverse();
    // An object flattened by a zero scale has no inverse and takes no touches.
    if (fromParent && (!mask_ || maskLetsThrough((*fromParent)(point))))
        collectUnder((*fromParent)(point), hits);
}

void DisplayObject::collectUnder(Point point, std::vector<Ref<>>& hits) {
    // An empty box contains no point, so an object without bounds is never hit here.
    if (localBounds().value_or(Box{}).contains(point))
        hits.emplace_back(*this);
}

ListenerId DisplayObject::onTouch(TouchListener listener) {
    return listen(Gesture::touch, std::move(listener));
}

ListenerId DisplayObject::onTap(TouchListener listener) {
    return listen(Gesture::tap, std::move(listener));
}

ListenerId DisplayObject::listen(Gesture gesture, TouchListener listener) {
    // Ids count from 1 for each object, so an id means nothing to another object.
    const ListenerId id{++listenersMade_};
    listeners_.push_back({id, gesture, std::make_shared<const TouchListener>(std::move(listener))});
    return id;
}

void DisplayObject::removeListener(ListenerId id) {
    std::erase_if(listeners_, [&](const Listener& listener) { return listener.id == id; });
}

bool DisplayObject::hear(Gesture gesture, TouchEvent event) {
    event.target = *this;
    bool consumed = false;
    // Walks a copy, so listeners may add or remove others meanwhile. One added now waits for the
    // next event, one removed by an earlier call is skipped, and the shared `call` keeps a
    // function alive while it removes itself.
    for (const auto& listener : std::vector(listeners_)) {
        const bool stillListens = std::ranges::find(listeners_, listener.id, &Listener::id) != listeners_.end();
        // Every remaining listener is called even after one has consumed the event; only removal
        // of the object silences the rest.
        if (listener.gesture == gesture && stillListens && !life_->removed)
            consumed |= (*listener.call)(event);
    }
    return consumed;
}

} // namespace engine
