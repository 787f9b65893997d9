// Tells a long press from a short one.
#pragma once

#include "engine/time/scheduler.h"
#include "tolvankBase/services/design.h"

namespace tolvank {

class LongPress {
public:
    /// Runs the action once, at the first 10 ms tick at which the press has lasted more than 500 ms.
    void press(Scheduler& scheduler, Scheduler::Action action) {
        longPush_ = false;
        watcher_ = scheduler.after(510ms, [this, action = std::move(action)] {
            longPush_ = true;
            action();
        });
    }

    void release() { watcher_.cancel(); }

    /// Whether the current or the latest press was reported as long.
    bool longPush() const { return longPush_; }

private:
    Timer watcher_;
    bool longPush_ = false;
};

} // namespace tolvank
