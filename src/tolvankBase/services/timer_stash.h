// The named timers of the page that shows, which all end when it hides.
#pragma once

#include "engine/time/scheduler.h"
#include "tolvankBase/services/design.h"

#include <map>
#include <string>

namespace tolvank {

/// A timer stored under a name in use takes the name; the earlier one runs on, but no longer than the page.
/// Names that are not in the stash are harmless.
class TimerStash {
public:
    explicit TimerStash(Scheduler& scheduler) : scheduler_(scheduler) {}

    void after(std::string name, Milliseconds delay, Scheduler::Action action);
    void every(std::string name, Milliseconds period, Scheduler::Action action);
    void put(std::string name, Timer timer);

    /// Whether a timer of that name will tick again; a paused one counts.
    bool pending(std::string_view name) const;
    void cancel(std::string_view name);
    void pause(std::string_view name);
    void resume(std::string_view name);

    void cancelAllTimers();

private:
    void apply(std::string_view name, void (Timer::*operation)());

    Scheduler& scheduler_;
    std::map<std::string, Timer, std::less<>> named_;
    std::vector<Timer> displaced_;
};

} // namespace tolvank
