#include "engine/paint/png.h"

#include "engine/base/c_pointer.h"
#include "engine/paint/pixman_image.h"

#include <spng.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

namespace engine {

namespace {

using Decoder = CPointer<spng_ctx, spng_ctx_free>;

Decoder open(std::string_view content) {
    constexpr std::uint32_t longestSide = 8192;
    // Each chunk's own check already tells a damaged file; the second sum over the whole picture costs a tenth more.
    Decoder decoder{spng_ctx_new(SPNG_CTX_IGNORE_ADLER32)};
    spng_set_image_limits(decoder.get(), longestSide, longestSide);
    spng_set_png_buffer(decoder.get(), content.data(), content.size());
    return decoder;
}

std::optional<spng_ihdr> headerOf(const Decoder& decoder) {
    spng_ihdr header{};
    if (spng_get_ihdr(decoder.get(), &header) != 0)
        return std::nullopt;
    return header;
}

std::optional<PixelSize> sizeOf(const Decoder& decoder) {
    const auto header = headerOf(decoder);
    if (!header)
        return std::nullopt;
    return PixelSize{static_cast<int>(header->width), static_cast<int>(header->height)};
}

/// From the bytes red, green, blue, alpha, unless they are in our order already. Tells whether every pixel is opaque.
bool toPremultipliedArgb(std::span<Pixel> pixels, bool fromBytes = true) {
    static_assert(std::endian::native == std::endian::little);
    Pixel common = ~Pixel{0};
    for (Pixel& pixel : pixels) {
        common &= pixel;
        if (fromBytes)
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

/// The rows of a file that is not interlaced, one after another, straight in our pixels. A palette is turned into them
/// once, and its entries are then only looked up.
class Rows {
public:
    explicit Rows(const Decoder& decoder) : decoder_(decoder.get()) {}

    /// False when the file does not decode.
    bool start(const spng_ihdr& header) {
        indexed_ = header.color_type == SPNG_COLOR_TYPE_INDEXED && header.bit_depth == 8;
        if (!indexed_)
            return spng_decode_image(decoder_, nullptr, 0, SPNG_FMT_RGBA8,
                                     SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE) == 0;
        if (spng_decode_image(decoder_, nullptr, 0, SPNG_FMT_PNG, SPNG_DECODE_PROGRESSIVE) != 0)
            return false;
        spng_plte colours{};
        if (spng_get_plte(decoder_, &colours) != 0)
            return false;
        spng_trns seenThrough{};
        const bool hasAlpha = spng_get_trns(decoder_, &seenThrough) == 0;
        palette_.fill(0xff000000); // Beyond the palette: black, in a file that is damaged.
        for (std::uint32_t entry = 0; entry < colours.n_entries; ++entry) {
            const auto& [red, green, blue, unused] = colours.entries[entry];
            const Pixel alpha = hasAlpha && entry < seenThrough.n_type3_entries ? seenThrough.type3_alpha[entry] : 255;
            Pixel pixel = alpha << 24 | red << 16 | Pixel{green} << 8 | blue;
            toPremultipliedArgb({&pixel, 1}, false);
            palette_[entry] = pixel;
        }
        indices_.resize(header.width);
        return true;
    }

    /// 0, or SPNG_EOI for the last row, or an error.
    int next(std::span<Pixel> row) {
        if (!indexed_) {
            const int status = spng_decode_row(decoder_, row.data(), row.size_bytes());
            opaque_ = toPremultipliedArgb(row) && opaque_;
            return status;
        }
        const int status = spng_decode_row(decoder_, indices_.data(), indices_.size());
        Pixel common = ~Pixel{0};
        std::ranges::transform(indices_, row.begin(), [&](std::uint8_t index) {
            common &= palette_[index];
            return palette_[index];
        });
        opaque_ = common >> 24 == 0xff && opaque_;
        return status;
    }

    bool opaque() const { return opaque_; }

private:
    spng_ctx* decoder_;
    bool indexed_ = false;
    std::array<Pixel, 256> palette_{};
    std::vector<std::uint8_t> indices_;
    bool opaque_ = true;
};

/// Rows of the file, in our pixels, as many as the filter needs at a time.
class Strip {
public:
    Strip(PixelSize picture, int rows) : width_(picture.width), rows_(Bitmap::blank({picture.width, rows})) {}

    int end() const { return first_ + filled_; }
    bool full() const { return filled_ == rows_.height(); }
    std::span<Pixel> next() { return rows_.pixels().subspan(static_cast<std::size_t>(filled_) * width_, width_); }
    void taken() { ++filled_; }

    /// Lets go of the rows above `row`.
    void dropBefore(int row) {
        const int kept = end() - row;
        const auto pixels = rows_.pixels();
        std::memmove(pixels.data(), pixels.data() + static_cast<std::size_t>(row - first_) * width_,
                     static_cast<std::size_t>(kept) * width_ * sizeof(Pixel));
        first_ = row;
        filled_ = kept;
    }

    /// Rows `from` to `to` of the result, which is the whole picture stretched, as `Bitmap::resized` makes it.
    void resample(Bitmap& result, int from, int to, PixelSize picture) {
        // The filter reads the strip as it would the whole picture, `first_` rows further down.
        const double xStep = picture.width / double{static_cast<float>(result.width())};
        const double yStep = picture.height / double{static_cast<float>(result.height())};
        const pixman_transform_t toStrip{{{pixman_double_to_fixed(xStep), 0, 0},
                                          {0, pixman_double_to_fixed(yStep), pixman_int_to_fixed(-first_)},
                                          {0, 0, pixman_fixed_1}}};
        const PixmanImage source{pixman_image_create_bits(PIXMAN_a8r8g8b8, width_, filled_, rows_.pixels().data(),
                                                          width_ * static_cast<int>(sizeof(Pixel)))};
        pixman_image_set_transform(source.get(), &toStrip);
        pixman_image_set_filter(source.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
        pixman_image_set_repeat(source.get(), PIXMAN_REPEAT_PAD);
        pixman_image_composite32(PIXMAN_OP_SRC, source.get(), nullptr, viewOf(result.surface()).get(), 0, from, 0, 0, 0,
                                 from, result.width(), to - from);
    }

private:
    int width_;
    Bitmap rows_;
    int first_ = 0;
    int filled_ = 0;
};

/// Only shrinking by up to half takes one pass of the filter, which reads two rows for each it makes.
bool resampledInOnePass(const spng_ihdr& header, PixelSize size) {
    const auto within = [](int to, std::uint32_t from) {
        return to <= static_cast<int>(from) && to >= static_cast<int>((from + 1) / 2);
    };
    return header.interlace_method == SPNG_INTERLACE_NONE && within(size.width, header.width) &&
           within(size.height, header.height);
}

std::optional<Bitmap> decodeResampled(const Decoder& decoder, const spng_ihdr& header, PixelSize size) {
    const PixelSize picture{static_cast<int>(header.width), static_cast<int>(header.height)};
    Rows rows(decoder);
    if (!rows.start(header))
        return std::nullopt;
    auto result = Bitmap::blank(size);
    const double step = static_cast<double>(picture.height) / size.height;
    // The rows that result row `row` may read, with one to spare on either side for the filter's rounding.
    const auto firstRead = [&](int row) {
        return std::max(0, static_cast<int>(std::floor((row + 0.5) * step - 0.5)) - 1);
    };
    const auto lastRead = [&](int row) {
        return std::min(picture.height - 1, static_cast<int>(std::floor((row + 0.5) * step - 0.5)) + 2);
    };

    Strip strip(picture, std::min(picture.height, 32));
    int made = 0;
    while (made < size.height) {
        if (strip.full())
            strip.dropBefore(firstRead(made));
        const int status = rows.next(strip.next());
        if (status != 0 && status != SPNG_EOI)
            return std::nullopt;
        strip.taken();
        int ready = made;
        while (ready < size.height && (lastRead(ready) < strip.end() || strip.end() == picture.height))
            ++ready;
        if (ready > made)
            strip.resample(result, made, ready, picture);
        made = ready;
        if (status == SPNG_EOI && made < size.height)
            return std::nullopt;
    }
    result.opaque = rows.opaque();
    return result;
}

/// Interlaced, the rows come in seven passes: the whole picture at once is simpler.
std::optional<Bitmap> decodeInterlaced(const Decoder& decoder, PixelSize size) {
    auto bitmap = Bitmap::blank(size);
    const auto pixels = bitmap.pixels();
    if (spng_decode_image(decoder.get(), pixels.data(), pixels.size_bytes(), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS) != 0)
        return std::nullopt;
    bitmap.opaque = toPremultipliedArgb(pixels);
    return bitmap;
}

} // namespace

std::optional<PixelSize> pngSize(std::string_view content) {
    return sizeOf(open(content));
}

std::optional<Bitmap> decodePng(std::string_view content) {
    const auto decoder = open(content);
    const auto header = headerOf(decoder);
    if (!header)
        return std::nullopt;
    const PixelSize size{static_cast<int>(header->width), static_cast<int>(header->height)};
    if (header->interlace_method != SPNG_INTERLACE_NONE)
        return decodeInterlaced(decoder, size);
    Rows rows(decoder);
    if (!rows.start(*header))
        return std::nullopt;
    auto bitmap = Bitmap::blank(size);
    for (int y = 0; y < size.height; ++y) {
        const int status = rows.next(
            bitmap.pixels().subspan(static_cast<std::size_t>(y) * size.width, static_cast<std::size_t>(size.width)));
        if (status != 0 && (status != SPNG_EOI || y + 1 < size.height))
            return std::nullopt;
    }
    bitmap.opaque = rows.opaque();
    return bitmap;
}

std::optional<Bitmap> decodePng(std::string_view content, PixelSize size) {
    const auto decoder = open(content);
    const auto header = headerOf(decoder);
    if (!header)
        return std::nullopt;
    const PixelSize picture{static_cast<int>(header->width), static_cast<int>(header->height)};
    if (picture != size && resampledInOnePass(*header, size))
        return decodeResampled(decoder, *header, size);
    auto whole = decodePng(content);
    if (!whole || whole->size() == size)
        return whole;
    return whole->resized(size);
}

} // namespace engine
