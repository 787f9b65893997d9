// The app's millisecond clock and its timers.
#pragma once

#include "engine/base/duration.h"
#include "engine/base/graveyard.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Scheduler;

/// Owns a timer, which ends when this is destroyed or assigned to. Every operation is harmless on a timer that has
/// ended or was never started, and may be called from the timer's own action.
class [[nodiscard]] Timer {
public:
    Timer() = default;
    Timer(Timer&&) noexcept = default;
    Timer& operator=(Timer&& other) noexcept;
    ~Timer() { cancel(); }

    void cancel();
    /// Keeps the time that is left until the next tick.
    void pause();
    void resume();

    /// Whether it will tick again; a paused timer will, once it is resumed.
    bool pending() const;
    bool paused() const;

private:
    friend class Scheduler;
    struct State;

    explicit Timer(std::shared_ptr<State> state) : state_(std::move(state)) {}

    std::shared_ptr<State> state_;
};

/// Timers tick in the order in which they are due, and those due together in the order in which they were made.
/// An action sees the clock at its due time. No timer is shorter than 1 ms but `next`, and none ticks inside the event
/// that made it.
class Scheduler {
public:
    using Action = std::function<void()>;

    explicit Scheduler(Graveyard& graveyard) : graveyard_(graveyard) {}
    Scheduler(const Scheduler&) = delete;

    Milliseconds now() const { return now_; }

    Timer after(Milliseconds delay, Action action);
    Timer every(Milliseconds period, Action action);
    Timer repeat(int times, Milliseconds period, Action action);
    /// Ticks once, as soon as the event being handled is over and what it let go is gone, before the clock moves on.
    Timer next(Action action);

    /// Moves the clock, ticking every timer that falls due on the way. `clockMoved` runs whenever the clock has taken a
    /// step, before the timers due at that time.
    void advance(Milliseconds by, const Action& clockMoved = {});

private:
    friend class Timer;

    struct Appointment {
        Milliseconds due;
        std::uint64_t serial;
        std::uint64_t booking; // A pause voids the appointments booked before it.
        std::shared_ptr<Timer::State> timer;

        bool operator>(const Appointment& other) const;
    };

    Timer start(Milliseconds period, int times, Action action);
    void book(std::shared_ptr<Timer::State> timer, Milliseconds wait);
    void tick(const std::shared_ptr<Timer::State>& timer);

    Graveyard& graveyard_;
    Milliseconds now_{0};
    std::uint64_t timersMade_ = 0;
    std::vector<Appointment> diary_; // A heap, earliest on top.
};

} // namespace engine
