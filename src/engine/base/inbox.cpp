/*
 * Hands events from posting threads to the one that delivers them.
 */
#include "engine/base/inbox.h"

namespace engine {

void Inbox::post(std::function<void()> event) {
    const std::scoped_lock lock(mutex_);
    events_.push_back(std::move(event));
}

void Inbox::deliver() {
    std::vector<std::function<void()>> events;
    {
        const std::scoped_lock lock(mutex_);
        // Events run outside the lock, so one may post another, which then waits for the next
        // delivery.
        events.swap(events_);
    }
    for (const auto& event : events) {
        event();
        graveyard_.clear();
    }
}

} // namespace engine
