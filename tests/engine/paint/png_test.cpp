/*
 * Checks the decoder against slower, simpler routes to the same picture: decoding whole and then
 * resizing, and a file without a palette. Pixels are compared exactly, with no tolerance, so a
 * shortcut taken while decoding must round just as the plain route does. Damaged files must give
 * no picture at all.
 */
#include "engine/paint/png.h"
#include "tests/support/engine/media.h"

namespace engine {
namespace {

/// Every pixel different, some of them seen through.
Bitmap patterned(PixelSize size, bool opaque) {
    return tests::pictureOf(size, [&](int x, int y) {
        // The condition groups as (opaque || (x + y) % 7), so without opaque each pixel whose x +
        // y divides by 7 is see-through, such as (3, 4).
        const float seen = opaque || (x + y) % 7 ? 1.f : 0.4f;
        return Color{static_cast<float>(x % 13) / 12, static_cast<float>(y % 11) / 10,
                     static_cast<float>((x * y) % 17) / 16, seen};
    });
}

bool samePixels(const Bitmap& a, const Bitmap& b) {
    // The sizes matter too: 2 x 3 and 3 x 2 pictures can hold the same run of pixels.
    return a.size() == b.size() && std::ranges::equal(a.pixels(), b.pixels());
}

TEST(Png, DecodingAtASizeGivesWhatResizingTheWholePictureGives) {
    // Both sides are odd, so half is not a whole number: 49 x 102 is 48.5 x 101.5 rounded up.
    for (const bool opaque : {true, false}) {
        const auto content = tests::pngOf(patterned({97, 203}, opaque));
        const auto whole = decodePng(content).value();
        // Shrunk by less than half, by half, in one direction only, far down, enlarged, and left as it is.
        for (const PixelSize size :
             {PixelSize{70, 147}, {49, 102}, {97, 150}, {60, 203}, {20, 33}, {150, 300}, {97, 203}}) {
            const auto decoded = decodePng(content, size);
            ASSERT_TRUE(decoded) << size.width << " x " << size.height;
            EXPECT_TRUE(samePixels(*decoded, whole.resized(size))) << size.width << " x " << size.height;
            EXPECT_EQ(decoded->opaque, opaque);
        }
    }
}

TEST(Png, APaletteGivesTheSamePixelsAsTheColoursWrittenOut) {
    for (const bool opaque : {true, false}) {
        // Few colours, as in a book's pictures.
        const auto picture = tests::pictureOf({97, 203}, [&](int x, int y) {
            // x / 10 takes 10 values and y / 25 takes 9, which makes 90 colours, or at most 180
            // with two alphas. That stays within the 256 entries a PNG palette can have.
            return Color{static_cast<float>(x / 10) / 9, static_cast<float>(y / 25) / 8, 0.5f,
                         opaque || (x + y) % 5 ? 1.f : 0.4f};
        });
        const auto withPalette = tests::palettePngOf(picture);
        const auto written = tests::pngOf(picture);
        for (const PixelSize size : {PixelSize{97, 203}, {70, 147}, {20, 33}}) {
            const auto decoded = decodePng(withPalette, size);
            ASSERT_TRUE(decoded);
            EXPECT_TRUE(samePixels(*decoded, decodePng(written, size).value())) << size.width << " x " << size.height;
            EXPECT_EQ(decoded->opaque, opaque);
        }
    }
}

TEST(Png, ACutOrDamagedFileDecodesToNothingAtAnySize) {
    const auto content = tests::pngOf(patterned({97, 203}, true));
    const auto withPalette = tests::palettePngOf(tests::pictureOf({97, 203}, [](int x, int) {
        return Color{static_cast<float>(x % 3) / 2, 0, 0};
    }));
    // The last 30 bytes hold the closing chunk, which takes 12, and 18 bytes before it. Nearly the
    // whole picture could still be read, yet a partial one must not be returned.
    for (const std::string& damaged : {content.substr(0, content.size() / 2), std::string("not a picture"),
                                       withPalette.substr(0, withPalette.size() - 30)})
        for (const PixelSize size : {PixelSize{70, 147}, {97, 203}})
            EXPECT_FALSE(decodePng(damaged, size));
}

} // namespace
} // namespace engine
