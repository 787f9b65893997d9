/*
 * Computes one particle from the description, its seed and its age alone. The same seed repeats
 * the same draws, so a particle keeps its course from frame to frame with nothing stored.
 */
#include "engine/animation/particle.h"

#include "engine/base/random.h"

#include <cmath>

namespace engine {

namespace {

/// How far a body has come that started with that velocity, falls, and loses speed in proportion to its speed.
Point flight(Point velocity, Point gravity, double drag, double seconds) {
    // Without drag the formulas below would divide by zero, so plain free fall is used: 2 s give 2
    // for both factors.
    const bool free = drag < 0.001;
    const double coasted = free ? seconds : -std::expm1(-drag * seconds) / drag;
    const double fallen = free ? seconds * seconds / 2 : (seconds - coasted) / drag;
    return velocity * static_cast<float>(coasted) + gravity * static_cast<float>(fallen);
}

float ramp(float done, float length) {
    // A length of 0 gives 1 without dividing. With a length of 0.25, 0.1 done gives 0.4.
    return done < length ? done / length : 1;
}

} // namespace

std::optional<Particle> particleAt(const EmitterData& data, std::uint64_t seed, float age) {
    Random random(seed);
    // Each call takes the next random number, so the order of calls decides who gets which. Braced
    // lists are evaluated from left to right, which keeps that order fixed.
    const auto draw = [&](Spread spread) { return std::lerp(spread.least, spread.most, random.fraction()); };

    const float lived = age / draw(data.life);
    if (lived >= 1)
        return std::nullopt;
    const float seconds = age / 1000;
    const Point origin{draw(data.x), draw(data.y)};
    const auto heading = Transform::placing({}, draw(data.angle), 1, 1);
    const Point velocity = heading(Point{draw(data.speed), 0});
    const float size = draw(data.size);
    const float rotation = draw(data.rotation);
    return Particle{.position = origin + flight(velocity, data.gravity, data.drag, seconds),
                    .size = size * std::lerp(1.f, draw(data.endScale), lived),
                    .rotation = rotation + draw(data.spin) * seconds,
                    .alpha = ramp(lived, data.fadeIn) * ramp(1 - lived, data.fadeOut),
                    .color = static_cast<std::size_t>(random.between(0, static_cast<int>(data.colors.size()) - 1))};
}

} // namespace engine
