// Changes of colour that apply to a whole picture.
#pragma once

#include "engine/paint/bitmap.h"

namespace engine {

struct Effect {
    enum class Kind { none, sepia, brightness, tint, paperBack };

    Kind kind = Kind::none;
    float intensity = 0;

    /// 0 leaves the colours alone, 1 is an old photograph.
    static constexpr Effect sepia(float intensity) { return {Kind::sepia, intensity}; }
    /// Adds the intensity to red, green and blue.
    static constexpr Effect brightness(float intensity) { return {Kind::brightness, intensity}; }
    /// Multiplies red, green and blue by the intensity: a grey tint, under which white takes the grey.
    static constexpr Effect tint(float intensity) { return {Kind::tint, intensity}; }

    /// The back of a printed sheet: paper a little darker than the front, through which the picture shows faintly,
    /// the more the lower the intensity (1 is bare paper).
    static constexpr Effect paperBack(float intensity) { return {Kind::paperBack, intensity}; }

    explicit operator bool() const { return kind != Kind::none; }
    bool operator==(const Effect&) const = default;
};

Pixel withEffect(Pixel pixel, Effect effect);
Bitmap withEffect(const Bitmap& bitmap, Effect effect);

/// Every pixel multiplied by the colour: white takes it on, black stays black.
Bitmap tinted(const Bitmap& bitmap, Color color);

} // namespace engine
