/*
 * Judges colours and builds pictures, PNG files and WAV files in memory. Both PNG writers pass
 * through `rgbaOf`, since PNG stores colours that are not premultiplied while `Bitmap` holds
 * premultiplied ones, and both end in `encoded`. The palette writer puts a search for distinct
 * colours in between. Sounds are strings of nested chunks whose numbers all come from
 * `littleEndian`.
 */
#include "tests/support/engine/media.h"

#include "engine/audio/frames.h"
#include "engine/base/c_pointer.h"

#include <fmt/core.h>
#include <spng.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace tests {

using namespace engine;

namespace {

// GoogleTest accepts any class with the `is_gtest_matcher` alias as a matcher, so no base class is
// needed. Colours are printed in hex, which keeps a failure readable.
struct ColorMatcher {
    using is_gtest_matcher = void;

    bool MatchAndExplain(Rgb found, std::ostream* explanation) const {
        // GoogleTest may pass null when it wants only the verdict.
        if (explanation)
            *explanation << fmt::format("which is #{:06x}", found);
        return colorDistance(found, wanted) <= tolerance;
    }
    void DescribeTo(std::ostream* out) const { *out << fmt::format("is about #{:06x}", wanted); }
    void DescribeNegationTo(std::ostream* out) const { *out << fmt::format("is far from #{:06x}", wanted); }

    Rgb wanted;
    int tolerance;
};

/// The bytes red, green, blue and alpha, not premultiplied.
std::vector<std::uint8_t> rgbaOf(const Bitmap& picture) {
    std::vector<std::uint8_t> bytes(picture.pixels().size_bytes());
    auto* byte = bytes.data();
    for (const Pixel pixel : picture.pixels()) {
        // The top byte of an opaque picture is ignored, whatever it holds.
        const Pixel alpha = picture.opaque ? 255 : pixel >> 24;
        // Undoes the premultiplication, rounded to nearest: a channel of 64 under alpha 128 gives
        // (64 * 255 + 64) / 128 = 128. Alpha 0 would divide by zero, so such a pixel becomes all
        // zeros.
        for (const int shift : {16, 8, 0})
            *byte++ = static_cast<std::uint8_t>(alpha == 0 ? 0 : ((pixel >> shift & 0xff) * 255 + alpha / 2) / alpha);
        *byte++ = static_cast<std::uint8_t>(alpha);
    }
    return bytes;
}

// Drops whatever lies above the wanted bytes. A negative sample therefore comes out as two's
// complement: -2 in two bytes is FE FF.
std::string littleEndian(std::size_t value, int bytes) {
    std::string result;
    for (; bytes > 0; --bytes, value >>= 8)
        result += static_cast<char>(value);
    return result;
}

// The length leaves out the eight bytes of name and length. RIFF pads chunks of odd length and
// nothing is padded here, so the content must have an even length, as all of `wavOf`'s does.
std::string chunk(const std::string& name, const std::string& content) {
    return name + littleEndian(content.size(), 4) + content;
}

} // namespace

int colorDistance(Rgb a, Rgb b) {
    // The subtraction is unsigned and wraps; the cast to int makes it a signed difference again.
    // 0x10 - 0x20 becomes -16, and so 16.
    const auto apart = [&](int shift) { return std::abs(static_cast<int>((a >> shift & 0xff) - (b >> shift & 0xff))); };
    return std::max({apart(16), apart(8), apart(0)});
}

testing::Matcher<Rgb> IsColor(Rgb wanted, int tolerance) {
    return ColorMatcher{wanted, tolerance};
}

// Asks for the colours row by row from the top, each row from the left, the order in which
// `pixels()` is filled.
Bitmap pictureOf(PixelSize size, const std::function<Color(int x, int y)>& colorAt) {
    Bitmap picture(size);
    auto pixel = picture.pixels().begin();
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            *pixel++ = colorAt(x, y).pixel();
    return picture;
}

namespace {

/// Encodes rows that are in the header's form already.
std::string encoded(spng_ihdr header, std::span<const std::uint8_t> rows, const spng_plte* colours = nullptr,
                    const spng_trns* seenThrough = nullptr) {
    const CPointer<spng_ctx, spng_ctx_free> encoder{spng_ctx_new(SPNG_CTX_ENCODER)};
    spng_set_ihdr(encoder.get(), &header);
    // The library's setters take pointers to non-const, hence the casts. Palette and transparency
    // must be set before the encoding starts.
    if (colours)
        spng_set_plte(encoder.get(), const_cast<spng_plte*>(colours));
    if (seenThrough)
        spng_set_trns(encoder.get(), const_cast<spng_trns*>(seenThrough));
    // The library writes to a buffer of its own, which is fetched below. The low compression level
    // favours speed over size.
    spng_set_option(encoder.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_set_option(encoder.get(), SPNG_IMG_COMPRESSION_LEVEL, 1);
    int error = spng_encode_image(encoder.get(), rows.data(), rows.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    std::size_t size = 0;
    // The buffer passes to the caller, who must release it with `free`. Null means that the
    // encoding failed.
    const CPointer<void, std::free> content{spng_get_png_buffer(encoder.get(), &size, &error)};
    if (!content)
        throw std::runtime_error(spng_strerror(error));
    return {static_cast<const char*>(content.get()), size};
}

spng_ihdr headerFor(const Bitmap& picture, std::uint8_t colorType) {
    return {.width = static_cast<std::uint32_t>(picture.width()),
            .height = static_cast<std::uint32_t>(picture.height()),
            .bit_depth = 8,
            .color_type = colorType};
}

} // namespace

std::string pngOf(const Bitmap& picture) {
    return encoded(headerFor(picture, SPNG_COLOR_TYPE_TRUECOLOR_ALPHA), rgbaOf(picture));
}

// Colours get their indices in the order in which they first appear: red, blue, red gives two
// entries and the indices 0, 1, 0.
std::string palettePngOf(const Bitmap& picture) {
    const auto rgba = rgbaOf(picture);
    spng_plte colours{};
    spng_trns seenThrough{};
    std::vector<std::uint8_t> indices;
    for (std::size_t at = 0; at < rgba.size(); at += 4) {
        const spng_plte_entry colour{rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
        const auto* entries = colours.entries;
        // A PNG palette has no alpha; that stands in a table beside it, under the same index. The
        // same red, green and blue with two alphas thus takes two entries.
        const auto* known = std::find_if(entries, entries + colours.n_entries, [&](const spng_plte_entry& entry) {
            return entry.red == colour.red && entry.green == colour.green && entry.blue == colour.blue &&
                   seenThrough.type3_alpha[&entry - entries] == colour.alpha;
        });
        if (known == entries + colours.n_entries) {
            if (colours.n_entries == 256)
                throw std::runtime_error("more than 256 colours");
            seenThrough.type3_alpha[colours.n_entries] = colour.alpha;
            colours.entries[colours.n_entries++] = colour;
        }
        // For a new colour `known` pointed just past the last entry, which is where the colour has
        // been put by now, so the index is right in both cases.
        indices.push_back(static_cast<std::uint8_t>(known - entries));
    }
    seenThrough.n_type3_entries = colours.n_entries;
    return encoded(headerFor(picture, SPNG_COLOR_TYPE_INDEXED), indices, &colours, &seenThrough);
}

std::string wavOf(Milliseconds length) {
    // The angle between two samples of a tone of 440 turns a second.
    constexpr double turnPerSample = 2 * std::numbers::pi * 440 / sampleRate;
    std::string samples;
    // Rounding up keeps a length that is no whole number of frames from being cut short. The peak
    // of 16000 stays well within 16 bits.
    for (int i = 0; i < std::chrono::ceil<Frames>(length).count(); ++i)
        samples += littleEndian(std::lround(16000 * std::sin(i * turnPerSample)), 2);

    // Format 1 is plain PCM, followed by one channel. With two bytes a sample, the bytes per
    // second are twice the sample rate and a block is 2 bytes.
    const auto monoPcm = littleEndian(1, 2) + littleEndian(1, 2);
    const auto rates = littleEndian(sampleRate, 4) + littleEndian(2 * sampleRate, 4);
    const auto sixteenBits = littleEndian(2, 2) + littleEndian(16, 2);
    return chunk("RIFF", "WAVE" + chunk("fmt ", monoPcm + rates + sixteenBits) + chunk("data", samples));
}

} // namespace tests
