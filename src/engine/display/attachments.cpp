/*
 * Takes a value out by its exact type, moving it from its entry before that is erased, so the
 * caller decides when it dies.
 */
#include "engine/display/attachments.h"

#include <algorithm>

namespace engine {

std::shared_ptr<void> Attachments::take(const std::type_info& type) {
    const auto entry = std::ranges::find_if(entries_, [&](const Entry& each) { return *each.type == type; });
    if (entry == entries_.end())
        return nullptr;
    auto value = std::move(entry->value);
    entries_.erase(entry);
    return value;
}

} // namespace engine
