// Colours, as callers give them and as pixels hold them.
#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

/// Premultiplied ARGB, the one pixel format of the engine.
using Pixel = std::uint32_t;

constexpr std::uint8_t toByte(float fraction) {
    return fraction > 0 ? static_cast<std::uint8_t>(std::min(fraction, 1.f) * 255 + 0.5f) : 0;
}

/// Fractions from 0 to 1, not premultiplied.
struct Color {
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 1;

    static constexpr Color bytes(int red, int green, int blue) { return {red / 255.f, green / 255.f, blue / 255.f}; }
    /// From 0xRRGGBB.
    static constexpr Color hex(int rgb) { return bytes(rgb >> 16 & 0xff, rgb >> 8 & 0xff, rgb & 0xff); }

    constexpr Pixel pixel() const {
        return Pixel{toByte(alpha)} << 24 | toByte(red * alpha) << 16 | toByte(green * alpha) << 8 |
               toByte(blue * alpha);
    }

    bool operator==(const Color&) const = default;
};

inline constexpr Color black{0, 0, 0};
inline constexpr Color white{1, 1, 1};

} // namespace engine
