/*
 * Draws small scenes of images, shapes, text and nested groups on a test engine and checks the
 * resulting pixels. The tests build objects on the stage, then read single pixels or the box
 * around everything drawn, and often change a property and read again to see that the change took
 * effect. Positions are chosen so that the expected colour or edge can be worked out by hand,
 * mostly against a black ground.
 */
#include "engine/display/image.h"
#include "engine/display/line.h"
#include "engine/display/rect.h"
#include "engine/display/text.h"
#include "tests/support/engine/test_engine.h"

namespace engine {
namespace {

using tests::IsColor;

constexpr Color red{1, 0, 0};
constexpr Color blue{0, 0, 1};

struct Drawing : testing::Test, tests::TestEngine {
    Drawing() {
        // Two pictures serve many tests: one with a colour edge down its middle, to show position
        // and mirroring, and one opaque only in its left half, to serve as a mask.
        writePng("halves.png", tests::pictureOf({100, 100}, [](int x, int) { return x < 50 ? red : blue; }));
        writePng("left.png", tests::pictureOf({80, 80}, [](int x, int) { return Color{.alpha = x < 40 ? 1.f : 0.f}; }));
    }

    // The frame's point is the centre, so the image covers 50 to 150 both ways, red left of x =
    // 100 and blue from there on.
    Ref<Image> halves(Group& group) { return group.add<Image>("halves.png", Frame{100, 100}); }

    /// The box around all that is not black, in pixels.
    Box ink() {
        // Stays empty until a lit pixel is found, so that the box doesn't grow from the origin.
        std::optional<Box> box;
        const Bitmap& pixels = screen();
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = 0; x < pixels.width(); ++x)
                if (pixels.at(x, y) & 0xffffff) {
                    // A dot is the whole pixel, from x to x + 1. Lit pixels 50 to 149 therefore
                    // give the edges 50 and 150.
                    const auto dot = Box::centred({x + 0.5f, y + 0.5f}, {1, 1});
                    box = box.value_or(dot).joined(dot);
                }
        // A black screen gives the default box, which tests compare with to say that nothing
        // shows.
        return box.value_or(Box{});
    }
};

TEST_F(Drawing, TheContentIsLetterboxedAndAnImageStaysSharp) {
    // The fractions would put the edges at 50.3 and 49.8. The box and the hard change from red to
    // blue between pixels 99 and 100 show that the image lands on whole pixels.
    halves(stage)->moveTo({100.3f, 99.8f});
    EXPECT_EQ(ink(), (Box{50, 50, 150, 150}));
    EXPECT_EQ(pixel(99, 100), 0xff0000u);
    EXPECT_EQ(pixel(100, 100), 0x0000ffu);

    resize({640, 600});
    // The content of 1280 x 800 fits at half size into 640 x 400, leaving bars of 100 above and
    // below. So x = 50 becomes 25, and y = 50 becomes 25 + 100 = 125.
    EXPECT_EQ(ink(), (Box{25, 125, 75, 175}));
    EXPECT_EQ(display.toContent({25, 125}), (Point{50, 50}));
}

TEST_F(Drawing, TheSharperVariantServesWhenThePlainFileWouldBeEnlarged) {
    writePng("halves@2.png", {200, 200}, white);
    const auto image = halves(stage);
    EXPECT_EQ(pixel(60, 100), 0xff0000u);
    // At one and a half times the size the plain file would be enlarged, so the white variant
    // takes over.
    resize({1920, 1200});
    EXPECT_EQ(pixel(60, 100), 0xffffffu);
    // The variant has 200 x 200 pixels, but the size in content units stays that of the plain
    // picture.
    EXPECT_EQ(image->size(), (Size{100, 100}));
}

TEST_F(Drawing, AMissingOrDamagedPictureGivesOneLineAndShowsNothing) {
    write("cut.png", files.read("halves.png")->substr(0, 90));
    write("words.png", "not a picture");
    for (const char* name : {"missing.png", "cut.png", "words.png"}) {
        EXPECT_FALSE(stage.add<Image>(name, Frame{100, 100, 50, 50})->loaded());
        // A change of size brings another paint; the count of one line below shows that the
        // failure isn't reported again.
        resize({700, 500});
        EXPECT_EQ(ink(), Box{});
        EXPECT_EQ(logged(name), 1);
        EXPECT_FALSE(stage.setMask(name));
    }
}

TEST_F(Drawing, AlphaMultipliesDownTheGroups) {
    writePng("veil.png", {100, 100}, {1, 1, 1, 0.5f});
    const auto group = stage.add<Group>();
    group->alpha = 0.5f;
    group->add<Image>("veil.png", Frame{100, 100})->alpha = 0.5f;
    group->add<Rect>(Frame{300, 100, 100, 100}, Color{1, 0, 0, 0.5f});
    // Three halves multiply, of the group, the image and the file's own pixels: 0.125 of 255 is
    // about 0x20. The rect has two, which gives 0x40.
    EXPECT_THAT(pixel(100, 100), IsColor(0x202020));
    EXPECT_THAT(pixel(300, 100), IsColor(0x400000));
}

TEST_F(Drawing, ShapesHaveTheirFillsAndOutlines) {
    const auto graded = stage.add<Rect>(Frame{100, 100, 100, 100}, Gradient{red, blue});
    stage.add<Rect>(Frame{300, 100, 100, 100}, white, 30);
    stage.add<Circle>(Point{500, 100}, 50);
    stage.add<Line>(Line::Stroke{{{600, 50}, {700, 150}}, 6});
    EXPECT_THAT(pixel(60, 50), IsColor(0xff0000));
    EXPECT_THAT(pixel(60, 100), IsColor(0x7f0080));
    // Points just within the top edge of the rounded rect, the foot of the circle and the middle
    // of the line.
    for (const Point inside : {Point{300, 51}, {500, 148}, {650, 100}})
        EXPECT_THAT(pixel(inside.x, inside.y), IsColor(0xffffff));
    // Points that only a wrong shape would reach. The first lies 26 each way from the centre of
    // its corner's arc, about 37 against a radius of 30; the second is 57 from the circle's
    // centre; the third is 7 from the line, whose half width is 3.
    for (const Point outside : {Point{254, 54}, {540, 140}, {660, 100}})
        EXPECT_THAT(pixel(outside.x, outside.y), IsColor(0));

    // To the left, the second colour ends up at the left edge.
    graded->fill = Gradient{red, blue, Gradient::Direction::left};
    EXPECT_THAT(pixel(50, 60), IsColor(0x0000ff));
}

TEST_F(Drawing, ContainersClipAndMasksNest) {
    const auto container = stage.add<Container>(Frame{100, 100, 200, 60});
    const auto rect = container->add<Rect>(Frame{0, 0, 400, 400});
    // The container covers 0 to 200 by 70 to 130 and cuts off the larger rect.
    EXPECT_EQ(ink(), (Box{0, 70, 200, 130}));
    rect->setMask("left.png", {10, 0});
    // The mask is 80 wide and centred at x = 110, so it starts at 70 and its opaque half ends at
    // 110.
    EXPECT_EQ(ink(), (Box{70, 70, 110, 130}));
    container->setMask("left.png", {30, -40});
    rect->alpha = 0.5f;
    // The container's mask is opaque over 90 to 130 by 20 to 100. What shows is what both masks
    // and the container's frame let through.
    EXPECT_EQ(ink(), (Box{90, 70, 110, 100}));
    EXPECT_THAT(pixel(100, 80), IsColor(0x808080));

    container->clearMask();
    // The mask turns with its object: its opaque half now reaches from 90 to 130, so 120 shows and
    // 80 doesn't.
    rect->rotation = 180;
    EXPECT_THAT(pixel(120, 100), IsColor(0x808080));
    EXPECT_THAT(pixel(80, 100), IsColor(0));
}

TEST_F(Drawing, AWindowMaskWithSoftEdgesCutsWhatCrossesThemAndLeavesWhatLiesInside) {
    // Clear outside 20..180 x 20..140, half at its edges, whole within 30..170 x 30..130; the mask may be moved.
    writePng("window.png", tests::pictureOf({200, 160}, [](int x, int y) {
                 const bool reached = x >= 20 && x < 180 && y >= 20 && y < 140;
                 const bool whole = x >= 30 && x < 170 && y >= 30 && y < 130;
                 return Color{.alpha = whole ? 1.f : reached ? 0.5f : 0.f};
             }));
    writePng("white.png", {60, 60}, white);
    const auto window = stage.add<Group>();
    // Centred at half its size, the mask lies with its corner at the origin, so its pixel
    // coordinates are also those of the stage.
    window->setMask("window.png", {100, 80});
    const auto inside = window->add<Image>("white.png", Frame{100, 80, 60, 60});
    window->add<Image>("white.png", Frame{175, 80, 60, 60});
    EXPECT_THAT(pixel(100, 80), IsColor(0xffffff));
    EXPECT_THAT(pixel(168, 80), IsColor(0xffffff));
    EXPECT_THAT(pixel(175, 80), IsColor(0x808080)) << "on the soft edge";
    EXPECT_THAT(pixel(190, 80), IsColor(0)) << "beyond the mask's reach";

    // Moved, the mask takes its window along: what lay inside now lies across its edge, what lay across beyond it.
    window->maskX = 40;
    inside->alpha = 0.5f;
    EXPECT_THAT(pixel(75, 80), IsColor(0x808080));
    EXPECT_THAT(pixel(115, 80), IsColor(0x404040)) << "half of half, on the soft edge";
    EXPECT_THAT(pixel(125, 80), IsColor(0));
    EXPECT_THAT(pixel(168, 80), IsColor(0));
}

TEST_F(Drawing, CornersDistortInPerspectiveAndMirror) {
    const auto image = halves(stage);
    // The path offsets the corners in the order top left, bottom left, bottom right, top right.
    // Here the right edge shrinks to 75 to 125.
    image->path = {{{}, {}, {0, -25}, {0, 25}}};
    EXPECT_THAT(pixel(114, 100), IsColor(0xff0000)); // The far edge is half as high, so the middle lies at two thirds.
    EXPECT_THAT(pixel(119, 100), IsColor(0x0000ff));
    EXPECT_THAT(pixel(145, 65), IsColor(0));

    // Left and right corners change places, which mirrors the image in its own square.
    image->path = {{{100, 0}, {100, 0}, {-100, 0}, {-100, 0}}};
    EXPECT_EQ(ink(), (Box{50, 50, 150, 150}));
    EXPECT_THAT(pixel(50, 50), IsColor(0x0000ff));
    EXPECT_THAT(pixel(149, 149), IsColor(0xff0000));

    // The top corners meet in the middle, leaving a triangle with its tip at 100, 50.
    image->path = {{{50, 0}, {}, {}, {-50, 0}}};
    EXPECT_THAT(pixel(70, 140), IsColor(0xff0000));
    EXPECT_THAT(pixel(60, 60), IsColor(0));
    EXPECT_THAT(pixel(140, 60), IsColor(0));
}

TEST_F(Drawing, DegenerateShapesShowNothingAndHarmNothing) {
    const auto image = halves(stage);
    // Two paths without area, the right edge laid on the left one and the corners paired into a
    // diagonal, then two with a coordinate that isn't finite.
    for (const Quad& path : {Quad{{{}, {}, {-100, 0}, {-100, 0}}}, Quad{{{}, {0, -100}, {}, {0, 100}}},
                             Quad{{{NAN, 0}}}, Quad{{{0, INFINITY}}}}) {
        image->path = path;
        EXPECT_EQ(ink(), Box{});
    }

    image->path = {};
    image->x = 5e4f;
    image->setScale(1e3f);
    // The image is now 100,000 wide around x = 50,000, so its red half starts at the screen's left
    // edge.
    EXPECT_THAT(pixel(1000, 100), IsColor(0xff0000));
    image->rotation = 10;
    // Most of these scales only have to be painted without harm. NaN comes last, and the check
    // after the loop is for it.
    for (const float scale : {0.f, 1e-9f, 1e9f, 1e30f, NAN}) {
        image->setScale(scale);
        paint();
    }
    EXPECT_EQ(ink(), Box{});
}

TEST_F(Drawing, AnEnlargedPictureKeepsFirmEdges) {
    writePng("small.png", {10, 10}, white);
    const auto image = stage.add<Image>("small.png", Frame{300, 300});
    image->setScale(20);
    for (const float rotation : {0.f, 90.f}) {
        image->rotation = rotation;
        // The square covers 200 to 400. One source pixel spans 20 on screen, yet the edge must go
        // from black to white within a few pixels. A quarter turn leaves the square where it was,
        // so the same points serve.
        EXPECT_THAT(pixel(201, 201), IsColor(0xffffff)) << rotation;
        EXPECT_THAT(pixel(398, 398), IsColor(0xffffff)) << rotation;
        EXPECT_THAT(pixel(198, 300), IsColor(0)) << rotation;
    }
}

TEST_F(Drawing, APictureThatIsScaledFarDownDoesNotSparkle) {
    writePng("stripes.png", tests::pictureOf({256, 256}, [](int x, int) { return x % 8 < 2 ? white : black; }));
    stage.add<Image>("stripes.png", Frame{100, 100})->setScale(0.12f);
    // Stripes repeat every 8 pixels, just under one on screen. Two in 8 are white, so an even
    // average is a quarter, 0x40, where picking single source pixels would give black or white.
    for (float x = 90; x < 110; ++x)
        EXPECT_THAT(pixel(x, 100), IsColor(0x404040, 24));
}

TEST_F(Drawing, EffectsAndMultiplyingChangeTheColours) {
    stage.add<Rect>(Frame{100, 100, 200, 200}, Color::hex(0x808080));
    const auto image = halves(stage);
    image->effect = Effect::brightness(0.25f);
    // Brightness adds to the channels: 0.25 lifts green and blue to 0x40, and red stays at its
    // limit.
    EXPECT_THAT(pixel(60, 100), IsColor(0xff4040));
    image->effect = Effect::sepia(1);
    EXPECT_THAT(pixel(60, 100), IsColor(0x584b3a));
    // A grey tint scales each channel: the red darkens and takes no grey, where a lower brightness would.
    image->effect = Effect::tint(0.7f);
    EXPECT_THAT(pixel(60, 100), IsColor(0xb30000));
    // The back of the sheet: warm paper, the red showing faintly through; or bare paper.
    image->effect = Effect::paperBack(0.86f);
    EXPECT_THAT(pixel(60, 100), IsColor(0xecc4b5, 2));
    image->effect = Effect::paperBack(1);
    EXPECT_THAT(pixel(60, 100), IsColor(0xece4d3, 2));
    image->effect = {};
    image->blendMode = Blend::multiply;
    // Red times the grey beneath leaves 0x80 in red and nothing in the rest. At half alpha that
    // result is mixed with the grey, so green and blue come to 0x40.
    EXPECT_THAT(pixel(60, 100), IsColor(0x800000));
    image->alpha = 0.5f;
    EXPECT_THAT(pixel(60, 100), IsColor(0x804040));
}

TEST_F(Drawing, TextShowsInsideItsBoundsAndIsDrawnAgainOnlyWhenItChanged) {
    const auto text = stage.add<Text>("Ẫg 한글 汉字", Point{300, 100}, TextStyle{.size = 40});
    const Box bounds = text->contentBounds();
    const Box room = Box::centred(bounds.centre(), {bounds.width() + 2, bounds.height() + 2});
    // Joining the ink adds nothing to the room, so the ink lies within the bounds, give or take a
    // pixel.
    EXPECT_EQ(room.joined(ink()), room);
    EXPECT_GT(ink().width(), 0.9f * bounds.width());

    // An equal string is assigned after ink() has painted the text, so no change may be left to
    // paint.
    text->text = std::string(text->text);
    EXPECT_THAT(paint().changed, testing::IsEmpty());
    text->color = black;
    EXPECT_EQ(ink(), Box{});
}

} // namespace
} // namespace engine
