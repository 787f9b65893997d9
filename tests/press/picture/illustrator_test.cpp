/*
 * Checks the pictures drawn for a tale: their size and format, how scenes carry over from part to
 * part, how figures are placed and held, and how faults are worded. Tales come from smallTale with
 * scenes put in by withScenes, and are drawn from the real art folder or from tiny drawings in a
 * Workshop. Placement is measured by drawing a scene twice, with and without one figure, and
 * taking the middle of what changed. Part 2 stands for the title, whose scene the later parts
 * build on.
 */
#include "engine/base/geometry.h"
#include "press/base/surface.h"
#include "press/picture/illustrator.h"
#include "tests/press/support/workshop.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <spng.h>

#include <array>
#include <cstdint>

namespace press {
namespace {

using namespace tests;

const std::filesystem::path art = QUILLOMAR_SOURCES "/art";

struct Header {
    std::uint32_t width = 0, height = 0;
    int colours = -1;
};

// Reads the PNG header without decoding the pixels. The context reads from the caller's string,
// which outlives it here. On failure the expectation is recorded and the test goes on with a
// zeroed header.
Header headerOf(const std::string& png) {
    const engine::CPointer<spng_ctx, spng_ctx_free> context(spng_ctx_new(0));
    spng_set_png_buffer(context.get(), png.data(), png.size());
    spng_ihdr header{};
    EXPECT_EQ(spng_get_ihdr(context.get(), &header), 0);
    return {header.width, header.height, header.color_type};
}

/// Whether every pixel of the picture is opaque.
bool opaque(const std::string& png) {
    const engine::CPointer<spng_ctx, spng_ctx_free> context(spng_ctx_new(0));
    spng_set_png_buffer(context.get(), png.data(), png.size());
    std::size_t size = 0;
    EXPECT_EQ(spng_decoded_image_size(context.get(), SPNG_FMT_RGBA8, &size), 0);
    std::string pixels(size, '\0');
    EXPECT_EQ(spng_decode_image(context.get(), pixels.data(), size, SPNG_FMT_RGBA8, 0), 0);
    // In RGBA8 the alpha is the fourth byte of a pixel, so the loop visits bytes 3, 7, 11 and so
    // on.
    for (std::size_t alpha = 3; alpha < size; alpha += 4)
        if (static_cast<unsigned char>(pixels[alpha]) != 0xff)
            return false;
    // A picture that decodes to nothing has no clear pixel either, but must not pass as opaque.
    return size > 0;
}

TEST(Illustrator, GivesAnOpaquePalettePictureForEverySecondOfAPart) {
    const Illustrator illustrator(parseTale(smallTale), art);
    // Four seconds of part 3 give four pictures, one for each second.
    const auto pictures = illustrator.pictures(3, 4);
    ASSERT_EQ(pictures.size(), 4u);
    for (const auto& picture : pictures) {
        const auto header = headerOf(picture);
        EXPECT_EQ(header.width, 1104u);
        EXPECT_EQ(header.height, 737u);
        EXPECT_EQ(header.colours, SPNG_COLOR_TYPE_INDEXED);
        EXPECT_LT(picture.size(), 200'000u);
        EXPECT_TRUE(opaque(picture)) << "to its very edges";
    }
    EXPECT_NE(pictures.front(), pictures.back()) << "the picture lives within a part";
}

TEST(Illustrator, MakesAPictureOpaqueWithTheColoursOfItsPixelsKept) {
    const auto picture = makeSurface(4, 1);
    // The pointer is used again after makeOpaque, so the test also requires the change to happen
    // in the same surface.
    auto* const pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(picture.get()));
    // Opaque, half covered, barely covered and clear.
    std::ranges::copy(std::array<std::uint32_t, 4>{0xff20c040, 0x80106020, 0x01000100, 0}, pixels);
    // Cairo must be told when pixels are written past it, or it may go on using what it knew of
    // the surface before.
    cairo_surface_mark_dirty(picture.get());
    makeOpaque(picture);
    // Cairo's colours are multiplied by their alpha, so making a pixel opaque divides them by it.
    // In 0x80106020 the alpha is 128: 16 * 255 / 128 rounds to 32 (0x20), 96 gives 191 (0xbf) and
    // 32 gives 64 (0x40). At alpha 1 a green of 1 becomes 255. The clear pixel has no colour to
    // bring back and turns black.
    EXPECT_THAT(std::span(pixels, 4), testing::ElementsAre(0xff20c040, 0xff20bf40, 0xff00ff00, 0xff000000));
}

TEST(Illustrator, CutsTheCardAtItsSize) {
    const Illustrator illustrator(parseTale(smallTale), art);
    for (const double scale : {1.0, 2.0}) {
        const auto header = headerOf(illustrator.card(scale));
        EXPECT_EQ(header.width, 264 * scale);
        EXPECT_EQ(header.height, 228 * scale);
    }
}

std::string withScenes(std::string_view title, std::string_view third) {
    auto text = smallTaleWith(
        "title: {ko: \"쥐\", en: \"The Mouse\", vi: \"Chuột\", ch: \"老鼠\", scene: {backdrop: meadow}}",
        std::string("cast:\n  granny: {drawing: person, look: [hanbok-woman, bun]}\n") +
            "title: {ko: \"쥐\", en: \"The Mouse\", vi: \"Chuột\", ch: \"老鼠\", scene: " + std::string(title) + "}");
    // The four spaces and the line's end belong to the search, so that the new `scene` key follows
    // directly with the same indent and becomes a key of part 3.
    const std::string at = "    ch: \"老鼠来了。\"\n";
    return text.replace(text.find(at), at.size(), at + "    scene: " + std::string(third) + "\n");
}

TEST(Illustrator, RefusesWhatTheDrawingsDoNotOffer) {
    const struct {
        const char *title, *third, *fault;
    } cases[] = {
        {"{backdrop: attic}", "{}", "007.yaml:5: there is no drawing `backdrops/attic.svg`"},
        {"{backdrop: room, figures: {no-such-figure: {}}}", "{}", "007.yaml:5: there is no figure `no-such-figure`"},
        {"{backdrop: room, figures: {tiger: {pose: fly}}}", "{}",
         "007.yaml:5: `tiger` has no pose `fly`; it has `walk`"},
        {"{backdrop: room, figures: {granny: {face: grin}}}", "{}", "007.yaml:5: `granny` has no face `grin`"},
        {"{backdrop: room, figures: {tiger: {}}}", "{figures: {mouse: {on: tiger.tail}}}",
         "007.yaml:13: `tiger` has no anchor `tail` in its pose `walk`"},
        {"{backdrop: room}", "{figures: {mouse: {on: cat.back}}}", "007.yaml:13: `cat` is not in the picture"},
        {"{backdrop: room, figures: {dog: {on: granny.hand}, granny: {on: dog.back}}}", "{}",
         "007.yaml:5: `dog` is held round in a ring"},
    };
    for (const auto& each : cases)
        EXPECT_THAT([&] { Illustrator(parseTale(withScenes(each.title, each.third)), art); }, FailsWith(each.fault))
            << each.title;
    auto wig = withScenes("{backdrop: room}", "{}");
    // Three characters are replaced, so the closing bracket stays and the list is still good YAML.
    wig.replace(wig.find("bun]"), 3, "wig");
    EXPECT_THAT([&] { Illustrator(parseTale(wig), art); }, FailsWith("007.yaml:4: `person` has no look `wig`"));
    const auto bare = smallTaleWith(", scene: {backdrop: meadow}}", "}");
    EXPECT_THAT([&] { Illustrator(parseTale(bare), art); },
                FailsWith("007.yaml:3: the title has no `scene`: every part's picture begins from it"));
}

TEST(Illustrator, FaultsInADrawingNameItsLine) {
    const auto svg = [](std::string_view root, std::string_view body = "") {
        return fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\"{}>\n{}\n</svg>\n",
                           root, body);
    };
    const struct {
        std::string cat, fault;
    } cases[] = {
        {svg(" viewBox=\"-50 -100 100 100\" footprint=\"wide\""), "figures/cat.svg:1: `footprint` is the half width"},
        {svg(" viewBox=\"-50 -100 100 100\"", "<anchor name=\"back\" x=\"left\" y=\"-50\"/>"),
         "figures/cat.svg:2: the anchor's `x` is no number"},
        {svg(" viewBox=\"-50 -100 100 100\"", "<anchor x=\"0\" y=\"-50\"/>"),
         "figures/cat.svg:2: an <anchor> needs a `name`"},
        {svg(" viewBox=\"0 0 wide 100\""), "figures/cat.svg:1: a figure or backdrop needs a viewBox"},
    };
    for (const auto& each : cases) {
        // A new workshop for each case keeps the cat of one case out of the next.
        Workshop workshop;
        for (const auto* backdrop : {"backdrops/room.svg", "backdrops/meadow.svg"})
            workshop.writeArt(backdrop, svg(" viewBox=\"0 0 1104 737\""));
        // The cast made by withScenes needs `person` with the looks `hanbok-woman` and `bun`.
        // Without this drawing the tale would fail over granny before the cat's fault could show.
        workshop.writeArt("figures/person.svg", svg(" viewBox=\"-50 -100 100 100\" looks=\"hanbok-woman bun\""));
        workshop.writeArt("figures/cat.svg", each.cat);
        const auto tale = parseTale(withScenes("{backdrop: room, figures: {cat: {}}}", "{}"));
        EXPECT_THAT([&] { Illustrator(tale, workshop.sources.art).pictures(2, 1); }, FailsWith(each.fault)) << each.cat;
    }
}

TEST(Illustrator, DrawsWhatTheSceneHoldsAndKeepsItForTheNextPart) {
    const Illustrator bare(parseTale(withScenes("{backdrop: room}", "{}")), art);
    const Illustrator peopled(parseTale(withScenes("{backdrop: room}", "{figures: {granny: {at: [0.5, 0.9]}}}")), art);
    // The title scenes are the same, so part 2 must come out byte for byte alike. Granny enters in
    // part 3, and part 4 has no scene and keeps her. That parts 3 and 4 match also means that the
    // first second of a part does not depend on which part it is.
    EXPECT_EQ(bare.pictures(2, 1), peopled.pictures(2, 1));
    EXPECT_NE(bare.pictures(3, 1), peopled.pictures(3, 1));
    EXPECT_EQ(peopled.pictures(3, 1), peopled.pictures(4, 1)) << "a part without a scene keeps the picture";

    const auto drawings = peopled.drawings();
    EXPECT_THAT(drawings, testing::Contains(art / "figures/person.svg"));
    EXPECT_THAT(drawings, testing::Contains(art / "backdrops/room.svg"));
}

// The middle of the pixels that differ between two pictures of one size.
engine::Point middleOfChange(const Surface& one, const Surface& other) {
    // Drawing that cairo still holds back must reach the pixels before they are read directly.
    cairo_surface_flush(one.get());
    cairo_surface_flush(other.get());
    const auto stride = cairo_image_surface_get_stride(one.get());
    // The box starts inside out, so the first differing pixel sets all four edges. The result is
    // the middle of the box around the changes, not their average: one stray pixel far away moves
    // it.
    engine::Box changed{1e9, 1e9, -1e9, -1e9};
    for (int y = 0; y < heightOf(one); ++y)
        for (int x = 0; x < widthOf(one); ++x) {
            // The stride counts bytes, so the row is found on the byte pointer before the cast to
            // 32-bit pixels. One stride serves both pictures because they have the same size.
            const auto at = [&](const Surface& picture) {
                return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(picture.get()) +
                                                              y * stride)[x];
            };
            if (at(one) != at(other))
                changed = {std::min(changed.left, float(x)), std::min(changed.top, float(y)),
                           std::max(changed.right, float(x)), std::max(changed.bottom, float(y))};
        }
    return changed.centre();
}

TEST(Illustrator, HeldThingsFollowTheirHolder) {
    const auto picture = [](double across, bool baby) {
        // Doubled braces are how fmt writes a single one, so this yields YAML such as `{granny:
        // {at: [0.3, 0.9], pose: carry}}`.
        const auto figures = fmt::format("{{granny: {{at: [{}, 0.9], pose: carry}}{}}}", across,
                                         baby ? ", baby: {on: granny.arms}" : "");
        return Illustrator(parseTale(withScenes("{backdrop: room, figures: " + figures + "}", "{}")), art)
            .preview(2, 0.5);
    };
    // Two places for the holder rule out a baby drawn at a fixed spot: the expected x moves by 0.4
    // * 1104 * 0.5 = 220.8 pixels, far more than the tolerance of 20.
    for (const double across : {0.3, 0.7}) {
        const auto baby = middleOfChange(picture(across, false), picture(across, true));
        // The carrying arm holds the baby at the carrier's right, a little below the shoulders.
        EXPECT_NEAR(baby.x, (across * 1104 - 52) * 0.5, 20) << across;
        // Figures are placed by fractions of 1104 by 737, and the preview is half that size. At
        // 0.3 the baby is expected near x = (331.2 - 52) * 0.5 = 139.6 and y = (663.3 - 150) * 0.5
        // = 256.65.
        EXPECT_NEAR(baby.y, (0.9 * 737 - 150) * 0.5, 30) << across;
    }
}

TEST(Illustrator, AThingWithoutAShadowLeavesTheOthersDrawn) {
    // The brush casts no shadow; the granny beside it must still be drawn, whichever stands in front.
    for (const char* granny : {"granny: {at: [0.3, 0.8]}", "granny: {at: [0.3, 0.95]}"}) {
        const auto picture = [&](bool withGranny) {
            const auto figures =
                std::string("{brush: {at: [0.6, 0.9]}") + (withGranny ? std::string(", ") + granny : "") + "}";
            return Illustrator(parseTale(withScenes("{backdrop: room, figures: " + figures + "}", "{}")), art)
                .preview(2, 0.5);
        };
        const auto granny_ = middleOfChange(picture(false), picture(true));
        // Granny is expected near x = 165.6, while the brush stands at 0.6 * 1104 * 0.5 = 331.2,
        // well outside the tolerance.
        EXPECT_NEAR(granny_.x, 0.3 * 1104 * 0.5, 30) << granny;
    }
}

TEST(Illustrator, WhatARiderHoldsFollowsTheRiderOnTheMount) {
    // The other figures are in both pictures, so the baby alone makes the difference.
    const auto babyIn = [](const std::string& figures) {
        const auto picture = [&](bool baby) {
            return Illustrator(parseTale(withScenes("{backdrop: room, figures: {" + figures +
                                                        (baby ? ", baby: {on: granny.arms}" : "") + "}}",
                                                    "{}")),
                               art)
                .preview(2, 0.5);
        };
        return middleOfChange(picture(false), picture(true));
    };
    for (const double across : {0.3, 0.7}) {
        const auto riding =
            babyIn(fmt::format("horse: {{at: [{}, 0.9]}}, granny: {{on: horse.back, pose: carry}}", across));
        // The same as if the carrier stood where the horse's back is.
        const auto standing = babyIn(
            fmt::format("granny: {{at: [{}, {}], pose: carry}}", (across * 1104 - 10) / 1104, (0.9 * 737 - 212) / 737));
        EXPECT_NEAR(riding.x, standing.x, 2) << across;
        EXPECT_NEAR(riding.y, standing.y, 2) << across;
        // The two pictures could agree and both be wrong, so the rider's baby is also held against
        // an absolute place: (331.2 - 10 - 52) * 0.5 = 134.6 for 0.3.
        EXPECT_NEAR(riding.x, (across * 1104 - 10 - 52) * 0.5, 20) << across;
    }
}

TEST(Illustrator, AFlatThingWithoutAShadowLeavesTheRestOfThePicture) {
    const auto svg = [](std::string_view root, std::string_view body) {
        return fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\"{}>\n{}\n</svg>\n",
                           root, body);
    };
    Workshop workshop;
    for (const auto* backdrop : {"backdrops/room.svg", "backdrops/meadow.svg"})
        workshop.writeArt(backdrop,
                          svg(" viewBox=\"0 0 1104 737\"", "<rect width=\"1104\" height=\"737\" fill=\"#eee\"/>"));
    workshop.writeArt("figures/person.svg",
                      svg(" viewBox=\"-50 -100 100 100\" footprint=\"40\" looks=\"hanbok-woman bun\"",
                          "<rect x=\"-50\" y=\"-100\" width=\"100\" height=\"100\" fill=\"#c33\"/>"));
    // The footprint of 0 is the case under test. Were it used as a cairo scale, the context would
    // stay in an error state and drop whatever is drawn later.
    workshop.writeArt("figures/puddle.svg", svg(" viewBox=\"-50 -20 100 20\" footprint=\"0\"",
                                                "<ellipse cx=\"0\" cy=\"-10\" rx=\"50\" ry=\"10\" fill=\"#863\"/>"));
    const auto picture = [&](bool granny) {
        // Granny stands lower, at 0.95 against 0.9, and so comes after the puddle. If the puddle
        // spoiled the drawing, she would be missing and her middle would not be near 386.4.
        const auto figures = std::string("{puddle: {at: [0.3, 0.9]}") + (granny ? ", granny: {at: [0.7, 0.95]}}" : "}");
        return Illustrator(parseTale(withScenes("{backdrop: room, figures: " + figures + "}", "{}")),
                           workshop.sources.art)
            .preview(2, 0.5);
    };
    const auto granny = middleOfChange(picture(false), picture(true));
    EXPECT_NEAR(granny.x, 0.7 * 1104 * 0.5, 30) << "the one drawn after the puddle is there";
}

} // namespace
} // namespace press
