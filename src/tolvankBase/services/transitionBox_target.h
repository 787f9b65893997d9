// The tween runner: animations written as steps, in which whatever a step leaves out goes back to rest.
//
//     TBT.ready(curtain);                                     // here is its rest
//     curtain->x -= 300;                                      // displace it
//     TBT.move(curtain, {{.t = 500ms, .e = Ease::outQuad}});  // and bring it home
#pragma once

#include "engine/base/log.h"
#include "engine/display/tweens.h"
#include "engine/time/scheduler.h"
#include "tolvankBase/services/design.h"

namespace tolvank {

struct MoveStep {
    Milliseconds t = 300ms; ///< Duration.
    std::optional<float> x; ///< Without one, the rest position; an object that has none stays where it is.
    std::optional<float> y;
    float xs = 1; ///< Scale.
    float ys = 1;
    float r = 0; ///< Rotation.
    float a = 1; ///< Alpha.
    Ease e = Ease::linear;
    Milliseconds d = 0ms; ///< Delay.
};

/// Moves a shape's corners and nothing else.
struct CubeStep {
    Milliseconds t = 300ms;
    Quad corners{};
    Ease e = Ease::linear;
    Milliseconds d = 0ms;
};

/// All steps start together; a sequence is made with delays.
using MoveData = std::vector<MoveStep>;

/// Attached to every object that the runner, or a press, has animated.
struct TransitionStash {
    std::optional<Point> first; ///< The rest position.
    std::vector<Timer> timers;  ///< Cancelled together with its tweens.
};

/// Objects that are gone are passed over.
class TweenRunner {
public:
    explicit TweenRunner(const Log& log) : log_(log) {}

    /// Stops the object's animations. If it has never been animated, its position becomes its rest.
    void ready(const Ref<>& object) const;
    /// Like `ready`, but its position becomes its rest in any case.
    void readyAnew(const Ref<>& object) const;
    /// Where the object rests; where it stands, if it has no rest.
    Point first(const Ref<>& object) const;

    /// Readies the object first, so the last description given wins.
    void move(const Ref<>& object, const MoveData& steps) const;
    void moveCube(const Ref<>& object, const std::vector<CubeStep>& steps) const;

    /// Stops the object's tweens. If it has never been animated, it will have no rest from now on.
    void cancelAllTransitions(const Ref<>& object) const;

private:
    bool readyFor(const Ref<>& object, std::size_t stepCount) const;

    const Log& log_;
};

} // namespace tolvank
