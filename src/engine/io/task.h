// Work on a thread of its own, whose events arrive on the app's thread.
#pragma once

#include "engine/base/inbox.h"

#include <optional>
#include <thread>
#include <utility>

namespace engine {

template <typename Event>
using TaskListener = std::function<void(const Event&)>;

/// The work's way back to its listener.
template <typename Event>
class Reporter {
public:
    Reporter(Inbox& inbox, std::weak_ptr<const TaskListener<Event>> listener)
        : inbox_(inbox), listener_(std::move(listener)) {}

    void report(Event event) const {
        deliver([event = std::move(event)] { return event; });
    }

    /// Takes the place of an earlier update that has not arrived yet, so that no frame sees more than one.
    void update(Event event) const {
        if (!latest_->exchange(std::move(event)))
            deliver([latest = latest_] { return *latest->exchange(std::nullopt); });
    }

private:
    struct Latest {
        std::optional<Event> exchange(std::optional<Event> next) {
            const std::scoped_lock lock(mutex);
            return std::exchange(event, std::move(next));
        }

        std::mutex mutex;
        std::optional<Event> event;
    };

    void deliver(auto takeEvent) const {
        inbox_.post([listener = listener_, takeEvent = std::move(takeEvent)] {
            if (const auto alive = listener.lock())
                (*alive)(takeEvent());
        });
    }

    Inbox& inbox_;
    std::weak_ptr<const TaskListener<Event>> listener_;
    std::shared_ptr<Latest> latest_ = std::make_shared<Latest>();
};

/// Owns the work, which ends when this is destroyed or assigned to, even from inside its own listener: from then on it
/// touches nothing and no event arrives. The inbox must outlive it.
class [[nodiscard]] Task {
public:
    Task() = default;

    /// Runs `work(std::stop_token, const Reporter<Event>&)`, which must return promptly when it is asked to stop.
    template <typename Event, typename Work>
    Task(Inbox& inbox, TaskListener<Event> listener, Work work) {
        const auto shared = std::make_shared<const TaskListener<Event>>(std::move(listener));
        listener_ = shared;
        thread_ = std::jthread(std::move(work), Reporter<Event>(inbox, shared));
    }

    void cancel() { *this = {}; }

private:
    std::shared_ptr<const void> listener_; // Events hold it weakly, and only on the app's thread.
    std::jthread thread_;
};

} // namespace engine
