/*
 * These tests check the helpers that place and name figures: grid positions, the masks around the
 * content, dot layouts for digits, short sequence descriptions and numbered sprite sets. Most
 * results are plain values compared with worked coordinates. getPosi and makeSet also keep state
 * in the object passed in, so calling them again adds to what the earlier call left there.
 */
#include "engine/display/rect.h"
#include "tests/support/engine/test_engine.h"
#include "tolvankBase/figures/display_spaceScreen.h"
#include "tolvankBase/figures/getValues.h"
#include "tolvankBase/figures/numPosition.h"
#include "tolvankBase/figures/spriteGet.h"

#include <gmock/gmock.h>

namespace tolvank {
namespace {

using namespace engine;

struct Figures : testing::Test, tests::TestEngine {};

TEST_F(Figures, AGridRunsAcrossThenDown) {
    // Here rows sets how many places lie across and cols how many lines go down. The steps are 80
    // + 20 = 100 across and 60 + 10 = 70 down, so the second line starts at y 120.
    GridDescription grid{
        .cols = 2, .rows = 3, .startX = 100, .startY = 50, .width = 80, .height = 60, .gapX = 20, .gapY = 10};
    getPosi(stage, grid, false);
    EXPECT_THAT(grid.places, testing::ElementsAre(Point{100, 50}, Point{200, 50}, Point{300, 50}, Point{100, 120},
                                                  Point{200, 120}, Point{300, 120}));
    EXPECT_TRUE(grid.boxes.empty());
    // A second call on the same description appends six more places, and boxes are then made for
    // all twelve. Names and labels count from 1, so index 6 is box_7.
    getPosi(stage, grid, true);
    EXPECT_EQ(grid.howMany(), 12);
    ASSERT_EQ(grid.boxes.size(), 12u);
    EXPECT_EQ(grid.boxes[6]->name, "box_7");
    EXPECT_EQ(grid.boxNum[6]->text, "7");
    EXPECT_EQ(grid.boxNum[6]->alpha, 0);
}

TEST_F(Figures, TheMasksFrameTheContent) {
    LetterboxMasks masks = curtainMake(stage);
    // The masks touch the content from outside, which spans 0 to 1280 across and 0 to 797 down, so
    // they cover none of it.
    EXPECT_EQ(masks.leftBlock->contentBounds().right, 0);
    EXPECT_EQ(masks.leftBlock->width, 350);
    EXPECT_EQ(masks.rightBlock->contentBounds().left, 1280);
    EXPECT_EQ(masks.topBlock->contentBounds().bottom, 0);
    EXPECT_EQ(masks.downBlock->contentBounds().top, 797);
    // Takes away the two side masks and leaves the upper and lower ones standing.
    away(masks);
    EXPECT_FALSE(masks.leftBlock);
    EXPECT_FALSE(masks.rightBlock);
    EXPECT_TRUE(masks.topBlock && masks.downBlock);
}

TEST_F(Figures, EveryDigitHasTwentyDotsWithTheSpareInTheRow) {
    EXPECT_EQ((*numPosition(0))[0], (Point{176, 143}));
    EXPECT_EQ((*numPosition(0))[19], (Point{13, 321}));
    // Digit 1 has run out of dots by index 9, so this one is already parked in the spare row at y
    // 321.
    EXPECT_EQ((*numPosition(1))[9], (Point{259, 321}));
    EXPECT_EQ((*numPosition(2))[14], (Point{223, 290}));
    for (int digit = 0; digit <= 9; ++digit) {
        const auto dots = *numPosition(digit);
        EXPECT_EQ(dots.back(), (Point{13, 321})) << digit;
        // A dot either waits in the spare row or lies inside the digit's area, x 133 to 223 and y
        // 143 to 290.
        for (const Point dot : dots)
            EXPECT_TRUE(dot.y == 321 || (dot.x >= 133 && dot.x <= 223 && dot.y >= 143 && dot.y <= 290)) << digit;
    }
    const auto two = *numPositionRows(2);
    // The frame depends on the dot's place in the digit: 389 on the first, 390 on those between,
    // 391 at index 14.
    EXPECT_EQ(std::tuple(two[0].frame, two[1].frame, two[13].frame, two[14].frame), std::tuple(389, 390, 390, 391));
    EXPECT_EQ((*numPositionRows(1))[0].size, (Size{25, 25}));
    // Zero has dots but no rows, while numbers outside 0 to 9 have neither dots nor a substitute
    // digit.
    EXPECT_EQ(numPositionRows(0), std::nullopt);
    EXPECT_EQ(numPosition(10), std::nullopt);
    EXPECT_EQ(numPosition(-1), std::nullopt);
}

TEST_F(Figures, ShortSequencesKeepWhatTheyGive) {
    const Sequence plain = make(ShortSequence{.n = "card_0", .f = {1, 2}});
    EXPECT_EQ(std::tuple(plain.name, plain.frames, plain.loopCount, plain.loopDirection),
              std::tuple("card_0", std::vector{1, 2}, 1, LoopDirection::forward));
    // A loop count of 0 that is given must survive and not be taken for an unset one, which
    // becomes 1.
    EXPECT_EQ(make(ShortSequence{.l = 0}).loopCount, 0);
}

TEST_F(Figures, SetsAreNamedByTheirCountAndPlace) {
    writePng(File("sheet.png"), PixelSize{40, 10}, white);
    const auto sheet = ImageSheet::grid(File("sheet.png"), {10, 10}, 4);
    // Both sets bear the same name, so their sprites gather in one list under that key.
    SpriteAll all{.names = {"numbers", "numbers"}};
    const SpriteDescription three{.sequences = {{.n = "count_b", .c = 4, .t = 400ms}}, .howMany = 3};
    std::vector<SpritePlace> places;
    for (int i = 1; i <= 6; ++i)
        places.push_back({.at = {10.f * static_cast<float>(i), 5}, .numPosi = i});
    // Each call makes the next set of three and takes the next three places: places 1 to 3 go to
    // set 1 and 4 to 6 to set 2. A sprite's name joins the set's count to its place's numPosi.
    ASSERT_TRUE(makeSet(stage, sheet, all, three, places, log));
    ASSERT_TRUE(makeSet(stage, sheet, all, three, places, log));
    std::vector<std::string> names;
    for (const auto& sprite : all.sets["numbers"])
        names.push_back(sprite->name);
    EXPECT_THAT(names, testing::ElementsAre("1_1", "1_2", "1_3", "2_4", "2_5", "2_6"));
    EXPECT_EQ(all.sets["numbers"][4]->x, 50);
    EXPECT_EQ(all.sets["numbers"][4]->attached<SetSprite>()->num, 5);
    // Only two names were given, so a third set is refused although the sheet and the places are
    // still there.
    EXPECT_FALSE(makeSet(stage, sheet, all, three, places, log));
    EXPECT_EQ(logged("there is no name for set 3"), 1);
}

} // namespace
} // namespace tolvank
