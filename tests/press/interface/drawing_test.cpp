/*
 * Checks how an interface drawing is split into variants and how its faults are worded. SVG bodies
 * are wrapped, written as tab.svg into the workshop's art folder and read back through variantsOf;
 * the variants are then rendered and compared by their pixels. Faults are expected while the
 * variants are being made, before anything is rendered.
 */
#include "press/base/svg.h"
#include "press/interface/drawing.h"
#include "tests/press/support/workshop.h"

namespace press {
namespace {

using namespace tests;

constexpr std::uint32_t clear = 0, red = 0xffff0000, blue = 0xff0000ff;

struct InterfaceDrawing : testing::Test, Workshop {
    static std::string svg(const std::string& body) {
        return "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'>\n" + body + "</svg>";
    }

    std::vector<Variant> variants(const std::string& body) const {
        writeArt("interface/main/tab.svg", svg(body));
        return variantsOf(sources.art / "interface/main/tab.svg", sources.art / "interface");
    }

    static std::vector<std::uint32_t> pixels(const Variant& variant) {
        const auto picture = Svg(variant.svg, {}).render();
        // Cairo's ARGB32 pixels are native 32-bit words with alpha on top, so they compare
        // directly with values such as 0xffff0000. Reading them as one run needs rows without
        // padding, which four bytes a pixel give.
        const auto* first = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(picture.get()));
        return {first, first + widthOf(picture) * heightOf(picture)};
    }
};

TEST_F(InterfaceDrawing, VariantsHaveTheirOwnNameSizeValuesAndGroups) {
    // The second variant has the group `pressed`, one of the two that the last rect accepts, and x
    // is 4 - 1 * 2 = 2, so pixels 2 and 3 are blue. The first takes red from the defaults and
    // shows the other rect.
    const auto made = variants(R"(<defaults colour="red"/>
        <variant file="up" width="3" height="1"/>
        <variant file="/images/down" width="4" height="1" colour="blue" show="big pressed"/>
        <rect unless="pressed" width="1" height="1" fill="${colour}"/>
        <rect if="pressed held" x="${width - 1 * 2}" width="2" height="1" fill="${colour}"/>)");
    ASSERT_EQ(made.size(), 2);
    EXPECT_EQ(made[0].name, "main/up");
    EXPECT_EQ(pixels(made[0]), (std::vector{red, clear, clear}));
    EXPECT_EQ(made[1].name, "images/down");
    EXPECT_EQ(pixels(made[1]), (std::vector{clear, clear, blue, blue}));
}

TEST_F(InterfaceDrawing, EachUseOfAPartKeepsItsOwnGradient) {
    // Both uses bring a gradient with the id `paint`. If the ids met in one drawing, both rects
    // would take the same colour.
    writeArt("parts/tile.svg", svg(R"svg(<linearGradient id="paint"><stop stop-color="${colour}"/></linearGradient>
        <rect width="${width}" height="1" fill="url(#paint)"/>)svg"));
    const auto made = variants(R"(<variant file="tiles" width="4" height="1" second="blue"/>
        <part src="parts/tile.svg" width="1" colour="red"/>
        <part src="parts/tile.svg" x="2" width="2" colour="${second}"/>)");
    EXPECT_EQ(pixels(made.at(0)), (std::vector{red, clear, blue, blue}));
}

TEST_F(InterfaceDrawing, ChineseTextGetsChineseGlyphForms) {
    const auto glyph = [&](const std::string& language) {
        return pixels(variants("<text y='32' font-size='36' " + language + ">直</text>").at(0));
    };
    EXPECT_EQ(glyph(""), glyph("xml:lang='zh-CN'"));
    EXPECT_NE(glyph(""), glyph("xml:lang='ja'"));
}

TEST_F(InterfaceDrawing, FaultsNameTheLineAndTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"<g>\n</rect>", "tab.svg:3: Opening and ending tag mismatch"},
        {"<rect fill='${colour}'/>", "tab.svg:2: `colour` has no value"},
        {"<rect x='${width -2}'/>", "tab.svg:2: `width -2` is neither"},
        {"<part src='parts/none.svg'/>", "tab.svg:2: there is no part `parts/none.svg`"},
        {"<part src='interface/main/tab.svg'/>", "tab.svg:2: a part holds itself"},
        {"<variant file='../../out'/>", "tab.svg:2: a variant needs a `file` inside"},
    };
    for (const auto& each : cases)
        EXPECT_THAT([&] { variants(each.first); }, FailsWith(each.second));
}

} // namespace
} // namespace press
