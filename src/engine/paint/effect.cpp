/*
 * Recolours premultiplied pixels one at a time: each is split into float channels, changed, and
 * packed again with rounding. The functions for a whole picture run such a change over every pixel
 * into a new bitmap and leave the source as it was.
 */
#include "engine/paint/effect.h"

namespace engine {

namespace {

/// A pixel taken apart: premultiplied, from 0 to 255.
struct Channels {
    float alpha, red, green, blue;

    static Channels of(Pixel pixel) {
        const auto at = [&](int shift) { return static_cast<float>(pixel >> shift & 0xff); };
        return {at(24), at(16), at(8), at(0)};
    }

    Pixel pixel() const {
        // No premultiplied channel may exceed its alpha. The clamp sees to that, and also keeps
        // each value within its own byte when the four are joined.
        const auto byte = [&](float value) { return static_cast<Pixel>(std::clamp(value, 0.f, alpha) + 0.5f); };
        return byte(alpha) << 24 | byte(red) << 16 | byte(green) << 8 | byte(blue);
    }
};

Bitmap mapped(const Bitmap& bitmap, auto change) {
    auto result = Bitmap::blank(bitmap.size());
    std::ranges::transform(bitmap.pixels(), result.pixels().begin(), change);
    return result;
}

} // namespace

Pixel withEffect(Pixel pixel, Effect effect) {
    const auto channels = Channels::of(pixel);
    const auto [alpha, red, green, blue] = channels;
    switch (effect.kind) {
    case Effect::Kind::sepia: {
        const float grey = 0.3f * red + 0.59f * green + 0.11f * blue;
        // Opaque white at intensity 1 has grey 255 and becomes 255, 250, 194, the red being cut
        // from 293.
        const auto towards = [&](float from, float tone) { return from + (grey * tone - from) * effect.intensity; };
        return Channels{alpha, towards(red, 1.15f), towards(green, 0.98f), towards(blue, 0.76f)}.pixel();
    }
    case Effect::Kind::brightness: {
        // Scaled by alpha because the channels are: 0.2 adds 51 to an opaque pixel, about 26 at
        // alpha 128, and nothing to a clear one.
        const float gain = effect.intensity * alpha;
        return Channels{alpha, red + gain, green + gain, blue + gain}.pixel();
    }
    case Effect::Kind::paperBack: {
        // Each channel of the print darkens the paper by its ink, that is by how far it is from white.
        constexpr Channels paper{255, 0xec, 0xe4, 0xd3};
        const float through = 1 - std::clamp(effect.intensity, 0.f, 1.f);
        const auto back = [&, alpha = channels.alpha](float from, float sheet) {
            // Dividing by alpha undoes the premultiplying; a clear pixel has no ink. Opaque black
            // at intensity 0.8 leaves 0.8 of the paper, so red is 189 instead of 236.
            const float ink = alpha > 0 ? 1 - from / alpha : 0;
            return sheet * (1 - through * ink) * alpha / 255;
        };
        return Channels{alpha, back(red, paper.red), back(green, paper.green), back(blue, paper.blue)}.pixel();
    }
    case Effect::Kind::none: break;
    }
    return pixel;
}

Bitmap withEffect(const Bitmap& bitmap, Effect effect) {
    auto result = mapped(bitmap, [&](Pixel pixel) { return withEffect(pixel, effect); });
    // Holds because no effect changes a pixel's alpha.
    result.opaque = bitmap.opaque;
    return result;
}

Bitmap tinted(const Bitmap& bitmap, Color color) {
    const auto tint = Channels::of(color.pixel());
    return mapped(bitmap, [&](Pixel pixel) {
        const auto [alpha, red, green, blue] = Channels::of(pixel);
        // The product of two premultiplied values is premultiplied by the product of their alphas,
        // so nothing has to be divided out first.
        return Channels{alpha * tint.alpha / 255, red * tint.red / 255, green * tint.green / 255,
                        blue * tint.blue / 255}
            .pixel();
    });
}

} // namespace engine
