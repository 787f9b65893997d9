// The life of one particle, as a formula of its age.
#pragma once

#include "engine/animation/emitter_data.h"

namespace engine {

/// In its emitter's coordinates.
struct Particle {
    Point position;
    float size = 0;
    float rotation = 0;
    float alpha = 1;
    std::size_t color = 0; ///< Which of the emitter's colours.

    bool operator==(const Particle&) const = default;
};

/// The particle of that seed, so many milliseconds after its birth. None once its life is over.
std::optional<Particle> particleAt(const EmitterData& data, std::uint64_t seed, float age);

} // namespace engine
