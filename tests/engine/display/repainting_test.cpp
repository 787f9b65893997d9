/*
 * Checks that the display repaints only what changed, skips what is hidden, and still ends with
 * the right picture. Small scenes count the changed rectangles and painted items that paint()
 * reports. A scene shuffled at random then compares a screen built up by many partial paints with
 * the same scene painted whole, which catches mistakes that no single case was written for.
 */
#include "engine/display/image.h"
#include "engine/display/line.h"
#include "engine/display/rect.h"
#include "engine/display/text.h"
#include "tests/support/engine/test_engine.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

struct Repainting : testing::Test, tests::TestEngine {};

TEST_F(Repainting, HappensOnlyWhereSomethingChanged) {
    stage.add<Rect>(Frame{640, 400, 1280, 800});
    const auto mover = stage.add<Rect>(Frame{100, 100, 20, 20}, black);
    stage.add<Circle>(Point{600, 600}, 50, black);
    // The first paint covers the whole window and settles the scene, so that later reports tell
    // only of later changes.
    EXPECT_THAT(paint().changed, ElementsAre(PixelRect{0, 0, 1280, 800}));
    EXPECT_THAT(paint().changed, IsEmpty());

    mover->x = 300;
    const auto work = paint();
    // Both the place left and the place reached must be painted. The two items are the background,
    // counted once though it shows in both, and the mover; the circle is far from either.
    EXPECT_THAT(work.changed, UnorderedElementsAre(PixelRect{90, 90, 110, 110}, PixelRect{290, 90, 310, 110}));
    EXPECT_EQ(work.itemsPainted, 2);
}

TEST_F(Repainting, LeavesOutWhatIsWhollyCovered) {
    writePng("cover.png", {100, 100}, white);
    stage.add<Circle>(Point{100, 100}, 80);
    const auto left = stage.add<Image>("cover.png", Frame{50, 100, 100, 200});
    stage.add<Rect>(Frame{150, 100, 100, 200}, Gradient{black, white});
    // The circle reaches from 20 to 180, and the image and the rect cover it only together,
    // meeting at x = 100.
    EXPECT_EQ(paint().itemsPainted, 2);
    left->alpha = 0.9f;
    // Only the image's half changed: the circle now shows through and is painted with it, while
    // the rect isn't touched.
    EXPECT_EQ(paint().itemsPainted, 2);
    display.repaintAll();
    EXPECT_EQ(paint().itemsPainted, 3);
}

/// A scene that is changed at random.
struct Shuffle : tests::TestEngine {
    explicit Shuffle(std::uint64_t seed)
        : TestEngine({.content = {200, 150}, .window = {seed % 2 ? 200 : 331, seed % 2 ? 150 : 230}, .seed = seed}) {
        writePng("solid.png", tests::pictureOf({64, 48}, [&](int, int) { return anyColor(1); }));
        // Every pixel gets its own alpha, so this picture hides nothing wholly, and as a mask it
        // lets through a different share at each point.
        writePng("lace.png", tests::pictureOf({90, 70}, [&](int, int) { return anyColor(random.fraction()); }));
    }

    float any(float least, float most) { return least + (most - least) * random.fraction(); }
    Color anyColor(float alpha) { return {any(0, 1), any(0, 1), any(0, 1), alpha}; }
    Point anyPoint(float reach) { return {any(-reach, reach), any(-reach, reach)}; }
    template <typename T>
    T oneOf(const std::vector<T>& choices) {
        return choices[random.between(0, static_cast<int>(choices.size()) - 1)];
    }

    Ref<> make() {
        const Frame frame{0, 0, any(5, 120), any(5, 120)};
        switch (random.between(0, 7)) {
        case 0: return stage.add<Image>("solid.png", frame);
        case 1: return stage.add<Image>("lace.png");
        case 2: return stage.add<Rect>(frame, anyColor(oneOf<float>({1, 0.5f})));
        case 3: return stage.add<Rect>(frame, Gradient{anyColor(1), anyColor(1)}, oneOf<float>({0, 12}));
        case 4: return stage.add<Text>("Once 옛날", Point{});
        case 5: return stage.add<Line>(Line::Stroke{{anyPoint(50), anyPoint(50)}, 4});
        case 6: return stage.add<Container>(frame);
        default: return stage.add<Group>();
        }
    }

    void change() {
        // A reference turns false once its object is removed, be it alone or with a group that
        // held it. The scene is then filled up to 20 again.
        std::erase_if(objects, [](const Ref<>& object) { return !object; });
        while (objects.size() < 20)
            objects.emplace_back(make())->moveTo({any(0, 200), any(0, 150)});

        const auto object = oneOf(objects);
        const auto shape = object.as<Shape>();
        const auto group = oneOf(objects).as<Group>();
        // Cases from 10 on use shape, which is empty for objects of other kinds, so those draw
        // from 0 to 9 only.
        switch (random.between(0, shape ? 12 : 9)) {
        case 0: return object->moveTo(object->position() + anyPoint(20));
        case 1: return object->setScale(oneOf<float>({1, -1, any(0.1f, 3)}));
        case 2: object->rotation = oneOf<float>({0, any(0, 360)}); return;
        case 3: object->alpha = oneOf<float>({1, any(0, 1)}); return;
        case 4: object->isVisible = !object->isVisible; return;
        case 5: return oneOf<bool>({true, false}) ? object->toFront() : object->toBack();
        case 6: return object->removeSelf();
        case 7: object->setMask("lace.png", anyPoint(20)); return;
        case 8: object->maskX += 3; return;
        // The chosen group may be the object itself or lie within it, in which case the insertion
        // is refused and only the move happens. The new position is relative to the parent, so it
        // stays small.
        case 9: return group ? group->insert(object), object->moveTo(anyPoint(30)) : object->clearMask();
        case 10: shape->path = {anyPoint(40), anyPoint(40), anyPoint(40), anyPoint(40)}; return;
        case 11: shape->effect = Effect::sepia(any(0, 1)); return;
        default: shape->blendMode = Blend::multiply;
        }
    }

    Random& random = engine.random;
    std::vector<Ref<>> objects;
};

TEST_F(Repainting, AFadingPictureMixesWithThePictureBeneathInEveryPieceOfTheChange) {
    writePng("red.png", {300, 200}, {1, 0, 0});
    writePng("blue.png", {300, 200}, {0, 0, 1});
    writePng("white.png", {40, 40}, white);
    stage.add<Image>("red.png", Frame{200, 150, 300, 200});
    const auto fading = stage.add<Image>("blue.png", Frame{200, 150, 300, 200});
    const auto patch = stage.add<Image>("white.png", Frame{900, 600, 40, 40});
    fading->alpha = 0.25f;
    // Paints the first state, so that the next change finds old pixels on the screen.
    paint();
    EXPECT_THAT(pixel(200, 150), tests::IsColor(0xbf0040, 1));

    // Two pieces change at once, one of them partly covered by the white patch.
    fading->alpha = 0.75f;
    patch->moveTo({70, 70});
    EXPECT_GT(paint().changed.size(), 1u);
    // The red must be painted again under the blue. Blending over the old mixture instead would
    // give about 0x3000cf.
    EXPECT_THAT(pixel(200, 150), tests::IsColor(0x4000bf, 1));
    EXPECT_THAT(pixel(60, 60), tests::IsColor(0xffffff, 0));
    EXPECT_THAT(pixel(95, 95), tests::IsColor(0x4000bf, 1)) << "beside the patch, within the same rows";
    EXPECT_THAT(pixel(900, 600), tests::IsColor(0x000000, 0)) << "where the patch was";
}

TEST_F(Repainting, InPartsGivesTheSamePixelsAsPaintingWhole) {
    constexpr int rounding = 4; // Filtering that starts from another pixel rounds differently.
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        Shuffle scene(seed);
        for (int round = 0; round < 40; ++round) {
            for (int change = 0; change < 10; ++change) {
                scene.change();
                // Changes 0, 3, 6 and 9 wait, so some paints cover two changes at once and the
                // last is left for screen().
                if (change % 3 != 0)
                    scene.paint();
            }
            // Kept apart from the screen, which the repaint below overwrites.
            const auto inParts = scene.screen().cropped({0, 0, scene.screen().width(), scene.screen().height()});
            // The size stays the same; the call is here for the full repaint it brings.
            scene.resize(inParts.size());
            // Stops at the first difference, since later rounds go on from the same scene. Seed
            // and round tell where to find it.
            ASSERT_TRUE(std::ranges::equal(inParts.pixels(), scene.screen().pixels(),
                                           [](Pixel a, Pixel b) { return tests::colorDistance(a, b) <= rounding; }))
                << "seed " << seed << ", round " << round;
        }
    }
}

} // namespace
} // namespace engine
