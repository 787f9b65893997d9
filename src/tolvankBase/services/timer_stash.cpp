/*
 * Holds timers by name, so that they can be paused, resumed or cancelled one by one, and dropped
 * together when the page hides. `after` and `every` both store through `put`.
 */
#include "tolvankBase/services/timer_stash.h"

#include <utility>

namespace tolvank {

void TimerStash::after(std::string name, Milliseconds delay, Scheduler::Action action) {
    put(std::move(name), scheduler_.after(delay, std::move(action)));
}

void TimerStash::every(std::string name, Milliseconds period, Scheduler::Action action) {
    put(std::move(name), scheduler_.every(period, std::move(action)));
}

void TimerStash::put(std::string name, Timer timer) {
    // A new name yields an empty timer here, which is not pending and is simply let go.
    auto earlier = std::exchange(named_[std::move(name)], std::move(timer));
    if (earlier.pending()) {
        // Clears out finished timers before adding one, so the list does not grow with each reuse
        // of a name. Those kept here can no longer be reached by name.
        std::erase_if(displaced_, [](const Timer& each) { return !each.pending(); });
        displaced_.push_back(std::move(earlier));
    }
}

bool TimerStash::pending(std::string_view name) const {
    const auto entry = named_.find(name);
    return entry != named_.end() && entry->second.pending();
}

void TimerStash::cancel(std::string_view name) {
    apply(name, &Timer::cancel);
}

void TimerStash::pause(std::string_view name) {
    apply(name, &Timer::pause);
}

void TimerStash::resume(std::string_view name) {
    apply(name, &Timer::resume);
}

void TimerStash::apply(std::string_view name, void (Timer::*operation)()) {
    if (const auto entry = named_.find(name); entry != named_.end())
        (entry->second.*operation)();
}

void TimerStash::cancelAllTimers() {
    named_.clear();
    displaced_.clear();
}

} // namespace tolvank
