/*
 * Moves a scheduler's clock by hand and checks at which times its timers tick. An advance stops
 * the clock at each due time on the way, so an action sees the moment it was due and not the end
 * of the frame. A timer lives as long as its Timer object, so the tests keep those in variables,
 * and replace, pause or bury them to see what still ticks.
 */
#include "engine/time/scheduler.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

struct Timers : testing::Test {
    Scheduler::Action noteTime() {
        return [this] { ticks.push_back(scheduler.now().count()); };
    }

    Graveyard graveyard;
    Scheduler scheduler{graveyard};
    std::vector<long> ticks;
};

TEST_F(Timers, TickAtTheirOwnPaceWhateverTheFrameRate) {
    // Two seconds are a whole number of each of these frames, so the loop ends exactly on time and
    // 200 ticks are due each time.
    for (const auto frame : {1ms, 16ms, 125ms}) {
        ticks.clear();
        const auto start = scheduler.now();
        const auto timer = scheduler.every(10ms, noteTime());
        while (scheduler.now() < start + 2s)
            scheduler.advance(frame);
        ASSERT_EQ(ticks.size(), 200u);
        EXPECT_EQ(ticks[6], (start + 70ms).count());
    }
}

TEST_F(Timers, EndAfterTheirCountOrWithTheirOwner) {
    const auto once = scheduler.after(5ms, noteTime());
    const auto twice = scheduler.repeat(2, 20ms, noteTime());
    // Replaced before its first 7 ms are over, so the old timer leaves no tick.
    auto replaced = scheduler.every(7ms, noteTime());
    replaced = scheduler.after(50ms, noteTime());
    // The returned timer dies with this statement, so nothing ticks at 1.
    std::ignore = scheduler.after(1ms, noteTime());
    scheduler.advance(1s);
    EXPECT_THAT(ticks, ElementsAre(5, 20, 40, 50));
    EXPECT_FALSE(twice.pending());
}

TEST_F(Timers, DueTogetherTickInTheOrderTheyWereMade) {
    std::string order;
    const auto slow = scheduler.every(20ms, [&] { order += 's'; });
    const auto fast = scheduler.every(10ms, [&] { order += 'f'; });
    scheduler.advance(40ms);
    // At 20 and 40 both are due and slow goes first because it was made first: f, sf, f, sf.
    EXPECT_EQ(order, "fsffsf");
}

TEST_F(Timers, KeepTheTimeLeftAcrossAPause) {
    auto timer = scheduler.every(100ms, noteTime());
    scheduler.advance(130ms);
    // Resuming a running timer and pausing a paused one must change nothing. At 130 the next tick
    // is 70 away; resumed at 150, it comes at 220 and the one after at 320.
    timer.resume();
    timer.pause();
    scheduler.advance(20ms);
    timer.pause();
    timer.resume();
    scheduler.advance(200ms);
    EXPECT_THAT(ticks, ElementsAre(100, 220, 320));
}

TEST_F(Timers, MayReplaceOrPauseThemselves) {
    Timer replacing;
    replacing = scheduler.every(10ms, [&, kept = std::string(64, 'x')] {
        // Replaces the timer whose action is running; the action must stay alive until it returns,
        // which reading kept shows. A delay of 0 still takes one millisecond, hence the tick at
        // 11.
        replacing = scheduler.after(0ms, noteTime());
        EXPECT_EQ(kept.back(), 'x');
    });
    Timer pausing;
    pausing = scheduler.every(30ms, [&] {
        noteTime()();
        pausing.pause();
    });
    scheduler.advance(1s);
    EXPECT_THAT(ticks, ElementsAre(11, 30));
    EXPECT_TRUE(pausing.paused());
}

TEST_F(Timers, ThatComeNextTickOnceTheEventAndWhatItBuriedAreGoneBeforeTheClockMoves) {
    std::weak_ptr<int> watched;
    Timer next;
    const auto event = scheduler.after(5ms, [&] {
        auto buried = std::make_shared<int>();
        watched = buried;
        graveyard.bury(std::move(buried));
        next = scheduler.next([&] {
            // The graveyard has been emptied by now, though the clock still stands at 5.
            EXPECT_TRUE(watched.expired());
            noteTime()();
        });
        EXPECT_TRUE(ticks.empty()) << "not inside the event";
    });
    scheduler.advance(16ms);
    // Outside an advance, as after a touch: at the start of the next, still at the time it was asked for.
    next = scheduler.next(noteTime());
    scheduler.advance(16ms);
    EXPECT_THAT(ticks, ElementsAre(5, 16));
}

TEST_F(Timers, OfABuriedOwnerNeverTickAgain) {
    auto owner = std::make_unique<Timer>();
    // Made before the owner's timer, so at 10, when both are due, the burial goes first and the
    // second tick must not come.
    const auto burial = scheduler.after(10ms, [&] { graveyard.bury(std::move(owner)); });
    *owner = scheduler.every(5ms, noteTime());
    scheduler.advance(1s);
    EXPECT_THAT(ticks, ElementsAre(5));
}

} // namespace
} // namespace engine
