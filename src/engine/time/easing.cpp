/*
 * Turns a fraction of a tween's time into a fraction of its way. Most families have one base
 * curve, written as a plain function. Templates derive the other directions from it at compile
 * time, by turning it round or joining two half-size copies, and `ease` picks the combination.
 * Nothing here keeps state.
 */
#include "engine/time/easing.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr double overshoot = 1.70158;

double quad(double u) {
    return u * u;
}

double cubic(double u) {
    return u * u * u;
}

double quint(double u) {
    return u * u * u * u * u;
}

double expo(double u) {
    // Without the test the curve would start at 2^-10, about 0.001, instead of 0.
    return u == 0 ? 0 : std::exp2(10 * (u - 1));
}

double elastic(double u) {
    constexpr double period = 0.3;
    // The formula gives about -0.0005 at 0, so both ends are returned exactly.
    if (u == 0 || u == 1)
        return u;
    return -std::exp2(10 * (u - 1)) * std::sin((u - 1 - period / 4) * 2 * std::numbers::pi / period);
}

double back(double u) {
    // Negative until `u` passes 1.70158 / 2.70158, about 0.63: the value backs away before it sets
    // off.
    return u * u * ((overshoot + 1) * u - overshoot);
}

double wideBack(double u) {
    constexpr double wide = overshoot * 1.525;
    return u * u * ((wide + 1) * u - wide);
}

double outBounce(double u) {
    const double t = u * 2.75;
    // The arcs meet where they join: at t = 1 both give 1, and the last ends at 0.125² + 0.984375
    // = 1.
    if (t < 1)
        return quad(t);
    if (t < 2)
        return quad(t - 1.5) + 0.75;
    if (t < 2.5)
        return quad(t - 2.25) + 0.9375;
    return quad(t - 2.625) + 0.984375;
}

using Curve = double(double);

template <Curve curve>
double mirrored(double u) {
    return 1 - curve(1 - u);
}

/// The curve in the first half of the time and its mirror image in the second.
template <Curve curve>
double thereAndMirrored(double u) {
    // For `quad` at 0.75, the mirrored half gives 0.75 at 0.5, so the result is 0.75 / 2 + 0.5 =
    // 0.875.
    return u < 0.5 ? curve(2 * u) / 2 : mirrored<curve>(2 * u - 1) / 2 + 0.5;
}

} // namespace

double ease(Ease curve, double u) {
    switch (curve) {
    case Ease::linear: return u;
    case Ease::inQuad: return quad(u);
    case Ease::outQuad: return mirrored<quad>(u);
    case Ease::inOutQuad: return thereAndMirrored<quad>(u);
    case Ease::inExpo: return expo(u);
    case Ease::outExpo: return mirrored<expo>(u);
    case Ease::inOutExpo: return thereAndMirrored<expo>(u);
    case Ease::inElastic: return elastic(u);
    case Ease::outElastic: return mirrored<elastic>(u);
    case Ease::inOutElastic: return thereAndMirrored<elastic>(u);
    case Ease::inBack: return back(u);
    case Ease::outBack: return mirrored<back>(u);
    case Ease::inOutBack: return thereAndMirrored<wideBack>(u);
    case Ease::inBounce: return mirrored<outBounce>(u);
    case Ease::outBounce: return outBounce(u);
    case Ease::inOutBounce: return thereAndMirrored<mirrored<outBounce>>(u);
    case Ease::in: return cubic(u);
    case Ease::out: return mirrored<cubic>(u);
    case Ease::inOut: return thereAndMirrored<cubic>(u);
    case Ease::outIn: return thereAndMirrored<mirrored<cubic>>(u);
    case Ease::outQuint: return mirrored<quint>(u);
    }
    return u;
}

} // namespace engine
