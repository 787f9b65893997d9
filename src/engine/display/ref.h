// The handle that everyone but its group holds on a display object.
#pragma once

#include <concepts>
#include <memory>

namespace engine {

class DisplayObject;

/// What a display object leaves behind for its handles.
struct Life {
    DisplayObject* object = nullptr; ///< Null once its memory is freed.
    bool removed = false;
};

[[noreturn]] void abortOnDeadRef();

/// False from the moment the object is removed. It may still be used until the event being handled is over, so a
/// handler that ends its own page need not check; any later use ends the program with a message.
template <typename T = DisplayObject>
class Ref {
public:
    Ref() = default;
    Ref(T& object) : life_(object.life_) {}
    template <std::derived_from<T> Derived>
    Ref(const Ref<Derived>& other) : life_(other.life_) {}

    explicit operator bool() const { return life_ && !life_->removed; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!life_ || !life_->object)
            abortOnDeadRef();
        return static_cast<T&>(*life_->object);
    }

    /// The same object as another kind; empty if it is not of that kind.
    template <typename Other>
    Ref<Other> as() const {
        auto* other = life_ ? dynamic_cast<Other*>(life_->object) : nullptr;
        return other ? Ref<Other>(*other) : Ref<Other>();
    }

    template <typename Other>
    bool operator==(const Ref<Other>& other) const {
        return life_ == other.life_;
    }

private:
    template <typename>
    friend class Ref;

    std::shared_ptr<Life> life_;
};

} // namespace engine
