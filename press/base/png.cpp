/*
 * Turns cairo pictures into PNG bytes, either in full colour or with a palette. Both ways begin
 * with straightColours, which undoes cairo's premultiplied alpha, and end in an Encoder, which
 * wraps one spng context for one picture. For palettes, libimagequant searches the first picture
 * only and then maps every picture to what it found. An Encoder takes its header first, then the
 * palette if there is one, and then the pixels.
 */
#include "press/base/png.h"

#include "press/base/fault.h"

#include <libimagequant.h>
#include <omp.h>
#include <spng.h>

#include <cstdint>
#include <span>
#include <vector>

namespace press {

namespace {

// Expects 32 bits for each pixel, with alpha in the top byte, and no gap between the rows.
std::vector<liq_color> straightColours(const Surface& picture) {
    cairo_surface_flush(picture.get());
    const std::span pixels(reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(picture.get())),
                           static_cast<std::size_t>(widthOf(picture)) * heightOf(picture));
    std::vector<liq_color> colours(pixels.size());
    auto* colour = colours.data();
    for (const auto pixel : pixels) {
        const auto alpha = pixel >> 24;
        const auto channel = [&](int shift) {
            const auto value = pixel >> shift & 0xff;
            // Divides the alpha out again, rounded to nearest: 64 at alpha 128 gives (16320 + 64)
            // / 128 = 128. At alpha 0 this would divide by zero, and at 255 it would change
            // nothing.
            return static_cast<std::uint8_t>(alpha == 0 || alpha == 255 ? value : (value * 255 + alpha / 2) / alpha);
        };
        *colour++ = {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
    }
    return colours;
}

class Encoder {
public:
    Encoder(const Surface& picture, spng_color_type colours) {
        spng_ihdr header{.width = static_cast<std::uint32_t>(widthOf(picture)),
                         .height = static_cast<std::uint32_t>(heightOf(picture)),
                         .bit_depth = 8,
                         .color_type = static_cast<std::uint8_t>(colours)};
        check(spng_set_option(context_.get(), SPNG_ENCODE_TO_BUFFER, 1));
        check(spng_set_ihdr(context_.get(), &header));
    }

    void setPalette(const liq_palette& palette) {
        spng_plte colours{.n_entries = palette.count};
        spng_trns alphas{};
        for (unsigned i = 0; i < palette.count; ++i) {
            const auto [red, green, blue, alpha] = palette.entries[i];
            colours.entries[i] = {red, green, blue};
            alphas.type3_alpha[i] = alpha;
            // The transparency table need reach only the last entry that is not opaque, since PNG
            // takes the rest as opaque. Alphas of 255, 0, 255, 128, 255 give a table of 4; if all
            // are opaque, none is written.
            if (alpha < 255)
                alphas.n_type3_entries = i + 1;
        }
        check(spng_set_plte(context_.get(), &colours));
        if (alphas.n_type3_entries > 0)
            check(spng_set_trns(context_.get(), &alphas));
    }

    std::string encode(std::span<const std::byte> pixels) {
        check(spng_encode_image(context_.get(), pixels.data(), pixels.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE));
        std::size_t size = 0;
        int status = 0;
        // spng hands this buffer over to the caller, who must free it; it is owned before the
        // status is checked, so that a throw does not leak it.
        const engine::CPointer<void, std::free> bytes(spng_get_png_buffer(context_.get(), &size, &status));
        check(status);
        return {static_cast<const char*>(bytes.get()), size};
    }

private:
    static void check(int status) {
        if (status != 0)
            throw Fault(std::string("cannot encode a PNG: ") + spng_strerror(status));
    }

    engine::CPointer<spng_ctx, spng_ctx_free> context_{spng_ctx_new(SPNG_CTX_ENCODER)};
};

} // namespace

std::string encodePng(const Surface& picture) {
    const auto colours = straightColours(picture);
    // The four bytes of a liq_color lie in the order red, green, blue, alpha, just as the PNG
    // wants them.
    return Encoder(picture, SPNG_COLOR_TYPE_TRUECOLOR_ALPHA).encode(std::as_bytes(std::span(colours)));
}

std::string encodePalettePng(const Surface& picture) {
    return encodePalettePngs(std::span(&picture, 1)).front();
}

std::vector<std::string> encodePalettePngs(std::span<const Surface> pictures) {
    if (pictures.empty())
        return {};
    // The press keeps every core busy with pictures of its own; threads within each would only get in the way.
    omp_set_num_threads(1);
    const engine::CPointer<liq_attr, liq_attr_destroy> settings(liq_attr_create());
    liq_set_speed(settings.get(), 7);
    using Image = engine::CPointer<liq_image, liq_image_destroy>;
    const auto imageOf = [&](const std::vector<liq_color>& colours, const Surface& picture) {
        // The image refers to the colours without copying them, so the vector must outlive it;
        // hence colours are declared before their image below. The final 0 chooses the library's
        // default gamma.
        return Image(liq_image_create_rgba(settings.get(), colours.data(), widthOf(picture), heightOf(picture), 0));
    };

    const auto first = straightColours(pictures.front());
    const auto firstImage = imageOf(first, pictures.front());
    const engine::CPointer<liq_result, liq_result_destroy> result(liq_quantize_image(settings.get(), firstImage.get()));
    if (!result)
        throw Fault("cannot find a palette for a picture");
    liq_set_dithering_level(result.get(), 0.6f);

    std::vector<std::string> files;
    for (const auto& picture : pictures) {
        // The first picture is known by its address. Its image from the palette search is used
        // again, so its colours are not worked out twice, and an empty vector marks this case.
        const auto colours = &picture == &pictures.front() ? std::vector<liq_color>{} : straightColours(picture);
        const auto image = colours.empty() ? Image{} : imageOf(colours, picture);
        auto* const remapped = image ? image.get() : firstImage.get();
        std::vector<std::byte> indices(static_cast<std::size_t>(widthOf(picture)) * heightOf(picture));
        if (liq_write_remapped_image(result.get(), remapped, indices.data(), indices.size()) != LIQ_OK)
            throw Fault("cannot remap a picture to its palette");
        Encoder encoder(picture, SPNG_COLOR_TYPE_INDEXED);
        // Read after the remapping, which may still refine the palette; taken earlier, the colours
        // might not fit the indices.
        encoder.setPalette(*liq_get_palette(result.get()));
        files.push_back(encoder.encode(indices));
    }
    return files;
}

} // namespace press
