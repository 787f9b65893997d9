// What the floors above keep on a display object: at most one struct of each type.
#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

namespace engine {

class Attachments {
public:
    template <typename T>
    T* find() const {
        for (const auto& [type, value] : entries_)
            if (*type == typeid(T))
                return static_cast<T*>(value.get());
        return nullptr;
    }

    template <typename T, typename... Arguments>
    T& obtain(Arguments&&... arguments) {
        if (T* existing = find<T>())
            return *existing;
        auto made = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        entries_.push_back({&typeid(T), made});
        return *made;
    }

    /// Null if there was none.
    std::shared_ptr<void> take(const std::type_info& type);

private:
    struct Entry {
        const std::type_info* type;
        std::shared_ptr<void> value;
    };

    std::vector<Entry> entries_;
};

} // namespace engine
