#include "press/picture/illustrator.h"
#include "tests/press/support/workshop.h"

#include <spng.h>

namespace press {
namespace {

using namespace tests;

const std::filesystem::path art = QUILLOMAR_SOURCES "/art";

struct Header {
    std::uint32_t width = 0, height = 0;
    int colours = -1;
};

Header headerOf(const std::string& png) {
    const engine::CPointer<spng_ctx, spng_ctx_free> context(spng_ctx_new(0));
    spng_set_png_buffer(context.get(), png.data(), png.size());
    spng_ihdr header{};
    EXPECT_EQ(spng_get_ihdr(context.get(), &header), 0);
    return {header.width, header.height, header.color_type};
}

TEST(Illustrator, GivesAPalettePictureForEverySecondOfAPart) {
    const Illustrator illustrator(parseTale(smallTale), art);
    const auto pictures = illustrator.pictures(3, 4);
    ASSERT_EQ(pictures.size(), 4u);
    for (const auto& picture : pictures) {
        const auto header = headerOf(picture);
        EXPECT_EQ(header.width, 1104u);
        EXPECT_EQ(header.height, 737u);
        EXPECT_EQ(header.colours, SPNG_COLOR_TYPE_INDEXED);
        EXPECT_LT(picture.size(), 200'000u);
    }
    EXPECT_NE(pictures.front(), pictures.back()) << "the picture lives within a part";
}

TEST(Illustrator, CutsTheCardAtItsSize) {
    const Illustrator illustrator(parseTale(smallTale), art);
    for (const double scale : {1.0, 2.0}) {
        const auto header = headerOf(illustrator.card(scale));
        EXPECT_EQ(header.width, 264 * scale);
        EXPECT_EQ(header.height, 228 * scale);
    }
}

} // namespace
} // namespace press
