#include "engine/paint/png.h"

#include "engine/base/c_pointer.h"

#include <spng.h>

#include <bit>

namespace engine {

namespace {

using Decoder = CPointer<spng_ctx, spng_ctx_free>;

Decoder open(std::string_view content) {
    constexpr std::uint32_t longestSide = 8192;
    Decoder decoder{spng_ctx_new(0)};
    spng_set_image_limits(decoder.get(), longestSide, longestSide);
    spng_set_png_buffer(decoder.get(), content.data(), content.size());
    return decoder;
}

std::optional<PixelSize> sizeOf(const Decoder& decoder) {
    spng_ihdr header{};
    if (spng_get_ihdr(decoder.get(), &header) != 0)
        return std::nullopt;
    return PixelSize{static_cast<int>(header.width), static_cast<int>(header.height)};
}

/// From the bytes red, green, blue, alpha. Tells whether every pixel is opaque.
bool toPremultipliedArgb(std::span<Pixel> pixels) {
    static_assert(std::endian::native == std::endian::little);
    Pixel common = ~Pixel{0};
    for (Pixel& pixel : pixels) {
        common &= pixel;
        pixel = (pixel & 0xff00ff00) | (pixel << 16 & 0xff0000) | (pixel >> 16 & 0xff);
    }
    if (common >> 24 == 0xff)
        return true;
    for (Pixel& pixel : pixels) {
        const Pixel alpha = pixel >> 24;
        const auto scaled = [&](int shift) { return ((pixel >> shift & 0xff) * alpha + 127) / 255 << shift; };
        pixel = alpha << 24 | scaled(16) | scaled(8) | scaled(0);
    }
    return false;
}

} // namespace

std::optional<PixelSize> pngSize(std::string_view content) {
    return sizeOf(open(content));
}

std::optional<Bitmap> decodePng(std::string_view content) {
    const auto decoder = open(content);
    const auto size = sizeOf(decoder);
    if (!size)
        return std::nullopt;
    auto bitmap = Bitmap::blank(*size);
    const auto pixels = bitmap.pixels();
    if (spng_decode_image(decoder.get(), pixels.data(), pixels.size_bytes(), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS) != 0)
        return std::nullopt;
    bitmap.opaque = toPremultipliedArgb(pixels);
    return bitmap;
}

} // namespace engine
