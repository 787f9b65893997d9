// What a particle file says. The format is described in docs/particles.md.
#pragma once

#include "engine/base/duration.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/paint/draw_list.h"

namespace engine {

/// Each particle draws its own value from between the two.
struct Spread {
    float least = 0;
    float most = 0;
};

struct EmitterData {
    /// None, after one log line that names the file, when it is missing or damaged.
    static std::optional<EmitterData> read(const Files& files, const File& file, const Log& log);

    std::optional<File> picture; ///< Without one, a round dot.
    std::vector<Color> colors;   ///< Never empty.
    Blend blend = Blend::normal;

    int burst = 0;                        ///< Particles at the start.
    float rate = 0;                       ///< Particles a second after it.
    std::optional<Milliseconds> duration; ///< Of the stream; without one it lasts until it is stopped.

    Spread life; ///< Milliseconds.
    Spread x;
    Spread y;
    Spread angle;
    Spread speed;
    Point gravity;
    float drag = 0;

    Spread size;
    Spread endScale;
    Spread rotation;
    Spread spin;
    float fadeIn = 0;
    float fadeOut = 0;
};

} // namespace engine
