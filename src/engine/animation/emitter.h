// A source of particles: sparks, confetti, bubbles.
#pragma once

#include "engine/animation/particle.h"
#include "engine/display/display_object.h"
#include "engine/display/scaled_picture.h"

namespace engine {

/// Starts when it is made. Its particles move, turn and scale with it; it has no size and takes no touches.
/// Nothing is simulated: what shows follows from the clock and from one random number per start. So it looks the same
/// at every frame rate, and costs nothing while it is hidden or spent.
class Emitter : public DisplayObject {
public:
    Emitter(Display& display, EmitterData data);

    Blend blendMode;

    /// False when its picture is missing or damaged: the log names it, and the emitter shows nothing.
    bool loaded() const { return !data_.picture || (picture_ && *picture_); }

    /// Begins anew, burst and all. The particles that are in the air fly on.
    void start();
    /// No more are born. Right after a start, none has been.
    void stop();

    /// Those that live now, the oldest first.
    std::vector<Particle> particles() const;

private:
    struct Run {
        std::uint64_t seed;
        Milliseconds start;
        Milliseconds length;
    };

    void collect(const Run& run, std::vector<Particle>& living) const;
    std::optional<Box> localBounds() const override { return std::nullopt; }
    void draw(Brush& brush) override;
    void tint();

    EmitterData data_;
    std::optional<ScaledPicture> picture_;
    Size largest_; // Of a particle.
    std::vector<Run> runs_;
    std::vector<SharedBitmap> tinted_; // One for each colour, and only while there are particles.
    float tintedFor_ = 0;              // The display's scale.
};

} // namespace engine
