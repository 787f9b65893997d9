/*
 * Places frames on a grid of sixtieths counted from the start.
 */
#include "host/frame_clock.h"

#include <utility>

namespace host {

using std::chrono::floor;

FrameClock::Time FrameClock::nextFrame() const {
    using Frames = std::chrono::duration<std::int64_t, std::ratio<1, 60>>;
    return start_ + std::chrono::ceil<Time::duration>(floor<Frames>(elapsed_) + Frames(1));
}

engine::Milliseconds FrameClock::tick(Time now) {
    const auto before = std::exchange(elapsed_, now - start_);
    // Subtracting rounded totals keeps the fractions: frames at 16.7 and 33.4 ms give 16, then 17.
    return floor<engine::Milliseconds>(elapsed_) - floor<engine::Milliseconds>(before);
}

} // namespace host
