/*
 * Checks the free functions of commonFuncs on small squares, through their geometry, their
 * visibility and the pixels drawn. A square's coordinates are its centre, which the expected
 * numbers below rely on.
 */
#include "engine/display/rect.h"
#include "tests/support/engine/test_engine.h"
#include "tolvankBase/services/commonFuncs.h"

namespace tolvank {
namespace {

using testing::ElementsAre;
using tests::IsColor;

struct CommonFuncs : testing::Test, tests::TestEngine {
    Ref<> square(float x, float y) { return stage.add<Rect>(Frame{x, y, 20, 20}); }
};

TEST_F(CommonFuncs, LayersKeepTheirMembersInPlaceAndPivotOnTheMarker) {
    const auto marker = square(640, 400);
    const auto member = square(100, 100);
    const auto layers = groupsMake(stage, {{"items", marker, {member}}, {"ui", marker}});
    EXPECT_EQ(member->contentBounds().centre(), (Point{100, 100}));
    layers[0]->setScale(0.5f);
    // Halving the distance to the marker gives 640 + (100 - 640) * 0.5 = 370 and 400 + (100 - 400)
    // * 0.5 = 250.
    EXPECT_EQ(member->contentBounds().centre(), (Point{370, 250}));
    // The marker square is centred on this point, and black here means that it is not drawn.
    EXPECT_THAT(pixel(640, 400), IsColor(0));
}

TEST_F(CommonFuncs, AClippingBoxShowsWhatIsSlidIntoIt) {
    const auto bar = stage.add<Rect>(Frame{0, 0, 477, 27});
    containerPut(bar, {477, 27}, {400, 472});
    // Slid left by 377 of its 477, the bar keeps 100 columns inside the box, from 400 to 499.
    bar->x = -377;
    EXPECT_THAT((std::array{pixel(399, 480), pixel(400, 472), pixel(499, 498), pixel(500, 480)}),
                ElementsAre(0, 0xffffff, 0xffffff, 0));
}

TEST_F(CommonFuncs, PickThisShowsOnlyThePicked) {
    const std::array items{square(0, 0), square(0, 0), square(0, 0)};
    // Numbers count from 1, and the 9 beyond the end is ignored. The second call works on
    // isVisible and leaves the alphas of this one alone.
    pickThis(items, {1, 3, 9});
    pickThis(items, {2}, PickBy::visibility);
    EXPECT_THAT((std::array{items[0]->alpha, items[1]->alpha, items[2]->alpha}), ElementsAre(1, 0, 1));
    EXPECT_THAT((std::array{items[0]->isVisible, items[1]->isVisible}), ElementsAre(false, true));
}

TEST_F(CommonFuncs, HitTestWantsARealOverlap) {
    EXPECT_TRUE(hitTest(square(0, 0), square(19, 19)));
    // The centres are 20 apart and each square is 20 wide, so they share only an edge.
    EXPECT_FALSE(hitTest(square(0, 0), square(20, 0)));
    EXPECT_FALSE(hitTest(square(0, 0), {}));
}

TEST_F(CommonFuncs, FindsTheSmallestAndSplits) {
    // The result is a position counted from 1, the first one among equals. Zeros are passed over,
    // and 101 is not considered although 100 is, so the third list yields 0 for nothing found.
    EXPECT_EQ(findMinNum(std::array{3, 1, 1}), 2);
    EXPECT_EQ(findMinNum(std::array{0, 100, 100}), 2);
    EXPECT_EQ(findMinNum(std::array{0, 101}), 0);
    EXPECT_THAT(split("a--b----", "--"), ElementsAre("a", "b", "", ""));
    EXPECT_THAT(split("", "."), ElementsAre(""));
}

TEST_F(CommonFuncs, MakesEmittersFromTheirDescriptions) {
    write({"sparks.json", Folder::resources}, R"({"burst": 3, "life": 1000})");
    std::vector<Ref<Emitter>> emitters;
    const auto group = stage.add<Group>();
    const auto made = emitterMake(emitters, "sparks", {100, 200}, group);
    EXPECT_THAT(emitters, ElementsAre(made));
    EXPECT_EQ(std::tuple(made->parent(), made->position(), made->blendMode),
              std::tuple(group, Point{100, 200}, Blend::multiply));

    // Without a description file the result is empty, the list keeps its one emitter and the log
    // names the file.
    EXPECT_FALSE(emitterMake(emitters, "smoke", {}, group));
    EXPECT_EQ(emitters.size(), 1u);
    EXPECT_EQ(logged("smoke.json"), 1);
}

} // namespace
} // namespace tolvank
