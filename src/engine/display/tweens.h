// Smooth changes of display objects.
#pragma once

#include "engine/display/display_object.h"
#include "engine/time/easing.h"

namespace engine {

class Scheduler;

/// What is left out is left alone.
struct Tween {
    Milliseconds duration{};
    Milliseconds delay{};
    Ease ease = Ease::linear;
    std::optional<float> x, y, xScale, yScale, rotation, alpha;
    std::optional<Quad> path; ///< For a Shape.
};

enum class TweenId : std::uint64_t {};

/// A tween takes its start values when its delay ends, and ends with its object. Where two set the same value, the one
/// started later wins.
class Tweens {
public:
    explicit Tweens(const Scheduler& scheduler) : scheduler_(scheduler) {}

    TweenId start(Ref<> object, const Tween& tween);
    /// The object stays as it is at that moment.
    void cancel(TweenId id);
    void cancelAll(const Ref<>& object);

    /// Brings every object up to the clock.
    void step();

private:
    struct Running {
        TweenId id;
        Ref<> object;
        Milliseconds begins;
        Tween to;
        std::optional<Tween> from; // None until it has begun.

        /// Tells whether it is over.
        bool stepTo(Milliseconds now);
    };

    std::optional<Milliseconds> nextBeginning() const;
    void stepTo(Milliseconds time);

    const Scheduler& scheduler_;
    std::vector<Running> running_;
    std::uint64_t started_ = 0;
};

} // namespace engine
