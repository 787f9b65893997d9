// The easing curves of every tween in the house.
#pragma once

namespace engine {

/// The four without a family name are cubic.
enum class Ease {
    linear,
    inQuad,
    outQuad,
    inOutQuad,
    inExpo,
    outExpo,
    inOutExpo,
    inElastic,
    outElastic,
    inOutElastic,
    inBack,
    outBack,
    inOutBack,
    inBounce,
    outBounce,
    inOutBounce,
    in,
    out,
    inOut,
    outIn,
    outQuint,
};

/// How much of the way is done after the fraction `u` of the time: 0 at 0 and 1 at 1. `u` is not clamped.
double ease(Ease curve, double u);

} // namespace engine
