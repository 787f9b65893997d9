#include "engine/base/random.h"
#include "engine/paint/blend.h"
#include "engine/paint/pixman_image.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

/// Premultiplied: no colour above its alpha. Some wholly clear, some opaque, the rest anything.
std::vector<Pixel> premultiplied(std::size_t count, Random& random) {
    std::vector<Pixel> pixels(count);
    for (Pixel& pixel : pixels) {
        const auto byte = [&](int most) { return static_cast<Pixel>(random.between(0, most)); };
        const int kind = random.between(0, 3);
        const Pixel alpha = kind == 0 ? 0 : kind == 1 ? 255 : byte(255);
        pixel = alpha << 24 | byte(static_cast<int>(alpha)) << 16 | byte(static_cast<int>(alpha)) << 8 |
                byte(static_cast<int>(alpha));
    }
    return pixels;
}

/// Two opaque rows as two pictures of a fade make them: alike but for short runs here and there.
std::pair<std::vector<Pixel>, std::vector<Pixel>> alikeOpaque(std::size_t count, Random& random) {
    std::vector<Pixel> behind(count);
    for (Pixel& pixel : behind)
        pixel = 0xff000000 | static_cast<Pixel>(random.between(0, 0xffffff));
    auto from = behind;
    for (std::size_t run = 0; run < count; run += 5)
        if (random.between(0, 2) == 0)
            for (std::size_t x = run; x < std::min(count, run + 5); ++x)
                from[x] ^= 0x00010203;
    return {from, behind};
}

/// What pixman itself makes of the row.
std::vector<Pixel> pixmanOver(std::vector<Pixel> from, std::vector<Pixel> to, std::uint8_t alpha) {
    const auto width = static_cast<int>(from.size());
    const Surface source{from.data(), {width, 1}, width};
    const Surface target{to.data(), {width, 1}, width};
    const pixman_color_t mask{static_cast<std::uint16_t>(alpha * 0x101), static_cast<std::uint16_t>(alpha * 0x101),
                              static_cast<std::uint16_t>(alpha * 0x101), static_cast<std::uint16_t>(alpha * 0x101)};
    const PixmanImage solid{pixman_image_create_solid_fill(&mask)};
    pixman_image_composite32(PIXMAN_OP_OVER, viewOf(source).get(), solid.get(), viewOf(target).get(), 0, 0, 0, 0, 0, 0,
                             width, 1);
    return to;
}

TEST(Blend, EveryWidthOfLanesGivesPixmansOverToTheBitInPlaceOrOntoACopy) {
    Random random(7);
    // Lengths that end inside and just past every width of lanes.
    for (const std::size_t length : {0u, 1u, 3u, 4u, 5u, 8u, 13u, 64u, 801u})
        for (const int alpha : {0, 1, 51, 128, 254, 255})
            // Rows of anything; opaque rows alike in most runs; and one row over itself, where only opaque pixels
            // stay as they were.
            for (const std::string_view rows : {"any", "alike", "same"}) {
                auto [from, behind] = rows == "alike" ? alikeOpaque(length, random)
                                                      : std::pair{premultiplied(length, random), std::vector<Pixel>{}};
                if (rows != "alike")
                    behind = rows == "same" ? from : premultiplied(length, random);
                const auto wanted = pixmanOver(from, behind, static_cast<std::uint8_t>(alpha));
                for (const Lanes lanes : {Lanes::one, Lanes::four, Lanes::eight}) {
                    auto to = behind;
                    overRow(from, to, static_cast<std::uint8_t>(alpha), lanes);
                    EXPECT_EQ(to, wanted) << length << " pixels, " << rows << ", at alpha " << alpha << " in lanes of "
                                          << static_cast<int>(lanes);
                    std::vector<Pixel> onto(length, 0x12345678);
                    overRowOnto(from, behind, onto, static_cast<std::uint8_t>(alpha), lanes);
                    EXPECT_EQ(onto, wanted) << length << " pixels, " << rows << ", onto a copy at alpha " << alpha
                                            << " in lanes of " << static_cast<int>(lanes);
                }
            }
}

} // namespace
} // namespace engine
