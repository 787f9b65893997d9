// The beat of sixty frames a second.
#pragma once

#include "engine/base/duration.h"

namespace host {

/// Frames fall on a fixed grid and fractions of a millisecond are carried over, so neither they nor the engine's clock
/// drift. A frame that was missed is left out, not made up for.
class FrameClock {
public:
    using Time = std::chrono::steady_clock::time_point;

    explicit FrameClock(Time start) : start_(start) {}

    Time nextFrame() const;
    /// Begins a frame. Tells the time since the one before.
    engine::Milliseconds tick(Time now);

private:
    Time start_;
    Time::duration elapsed_{};
};

} // namespace host
