/*
 * Runs timers from a heap of appointments, each of which shares its timer's state. Cancelling or
 * pausing leaves the heap alone: a cancelled timer has lost its action and a paused one has a
 * newer booking number, so the old appointment is dropped when it comes up. `advance` alone moves
 * the clock and makes timers tick.
 */
#include "engine/time/scheduler.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace engine {

namespace {
constexpr int endless = -1;
}

struct Timer::State {
    Scheduler& scheduler;
    std::uint64_t serial;
    Milliseconds period;
    int ticksLeft;
    std::shared_ptr<const Scheduler::Action> action; // Shared, so that it outlives a cancel from inside itself.
    Milliseconds due{};
    std::uint64_t booking = 0;
    std::optional<Milliseconds> leftAtPause;
};

Timer& Timer::operator=(Timer&& other) noexcept {
    if (this != &other) {
        cancel();
        state_ = std::move(other.state_);
    }
    return *this;
}

void Timer::cancel() {
    // The handle is emptied first, since letting the action go may destroy objects it captured,
    // even the owner of this timer.
    if (const auto state = std::move(state_))
        state->action.reset();
}

void Timer::pause() {
    if (!pending() || paused())
        return;
    state_->leftAtPause = state_->due - state_->scheduler.now();
    ++state_->booking;
}

void Timer::resume() {
    if (!paused())
        return;
    // `pause` has already raised the booking number, so this appointment counts and the one from
    // before the pause does not.
    state_->scheduler.book(state_, *state_->leftAtPause);
    state_->leftAtPause.reset();
}

bool Timer::pending() const {
    return state_ && state_->action;
}

bool Timer::paused() const {
    return pending() && state_->leftAtPause;
}

bool Scheduler::Appointment::operator>(const Appointment& other) const {
    return std::tie(due, serial) > std::tie(other.due, other.serial);
}

Timer Scheduler::after(Milliseconds delay, Action action) {
    return start(delay, 1, std::move(action));
}

Timer Scheduler::every(Milliseconds period, Action action) {
    return start(period, endless, std::move(action));
}

Timer Scheduler::repeat(int times, Milliseconds period, Action action) {
    return times > 0 ? start(period, times, std::move(action)) : Timer{};
}

Timer Scheduler::next(Action action) {
    auto timer = std::make_shared<Timer::State>(
        Timer::State{*this, ++timersMade_, 1ms, 1, std::make_shared<const Action>(std::move(action))});
    // Due at the present time, so `advance` reaches it before it moves the clock.
    book(timer, 0ms);
    return Timer{std::move(timer)};
}

Timer Scheduler::start(Milliseconds period, int times, Action action) {
    auto timer = std::make_shared<Timer::State>(Timer::State{*this, ++timersMade_, std::max(period, 1ms), times,
                                                             std::make_shared<const Action>(std::move(action))});
    book(timer, timer->period);
    return Timer{std::move(timer)};
}

void Scheduler::book(std::shared_ptr<Timer::State> timer, Milliseconds wait) {
    timer->due = now_ + wait;
    // Braces evaluate from left to right, so the fields are read before `timer` is moved away.
    diary_.push_back({timer->due, timer->serial, timer->booking, std::move(timer)});
    std::push_heap(diary_.begin(), diary_.end(), std::greater{});
}

void Scheduler::advance(Milliseconds by, const Action& clockMoved) {
    const auto end = now_ + by;
    graveyard_.clear();
    while (true) {
        if (!diary_.empty() && diary_.front().due <= now_) {
            std::pop_heap(diary_.begin(), diary_.end(), std::greater{});
            const auto appointment = std::move(diary_.back());
            diary_.pop_back();
            if (appointment.booking == appointment.timer->booking)
                tick(appointment.timer);
        } else if (now_ < end) {
            // Stops at each due time on the way: with one 4 ms timer, an advance from 0 by 10
            // halts at 4, 8 and 10.
            now_ = diary_.empty() ? end : std::min(end, diary_.front().due);
            if (clockMoved)
                clockMoved();
        } else {
            return;
        }
        graveyard_.clear();
    }
}

void Scheduler::tick(const std::shared_ptr<Timer::State>& timer) {
    // This copy keeps the action alive while it runs, even if the timer is cancelled meanwhile.
    const auto action = timer->action;
    if (!action)
        return;
    // The next tick is booked, or the timer ended, before the action runs. The action can
    // therefore pause or cancel what follows, and on the last tick it finds the timer no longer
    // pending.
    if (timer->ticksLeft != endless && --timer->ticksLeft == 0)
        timer->action.reset();
    else
        book(timer, timer->period);
    (*action)();
}

} // namespace engine
