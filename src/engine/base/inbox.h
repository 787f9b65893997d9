// How other threads reach the app's thread.
#pragma once

#include "engine/base/graveyard.h"

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class Inbox {
public:
    explicit Inbox(Graveyard& graveyard) : graveyard_(graveyard) {}

    /// May be called from any thread. The event must itself check that its receiver is still there.
    void post(std::function<void()> event);

    /// Runs the events posted so far, in order. The engine calls it whenever it is advanced.
    void deliver();

private:
    Graveyard& graveyard_;
    std::mutex mutex_;
    std::vector<std::function<void()>> events_;
};

} // namespace engine
