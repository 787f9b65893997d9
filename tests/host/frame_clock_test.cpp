/*
 * Checks that the frame clock keeps to the time that has passed, whether frames wake late or are
 * missed.
 */
#include "host/frame_clock.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using namespace std::chrono_literals;

const FrameClock::Time start{123s};

TEST(FrameClock, DoesNotDriftWhenEveryFrameWakesLate) {
    FrameClock clock(start);
    engine::Milliseconds told{};
    for (int frame = 0; frame < 60 * 3600; ++frame)
        told += clock.tick(clock.nextFrame() + frame % 3 * 400us);
    EXPECT_EQ(told, 1h);
}

// 63 sixtieths of a second make 1050 ms, the first frame time after 1040 ms.
TEST(FrameClock, LeavesOutTheFramesThatWereMissed) {
    FrameClock clock(start);
    EXPECT_EQ(clock.tick(start + 1040ms), 1040ms);
    EXPECT_EQ(clock.nextFrame(), start + 1050ms);
}

} // namespace
} // namespace host
