/*
 * Plays sprites from a sheet of four plainly coloured frames, so that a pixel tells which frame is
 * really on screen and can be checked against the reported number. Frame numbers start at 1. The
 * fixture writes the sheet before each test, and the tests step time to follow sequences, pausing,
 * switching and enlargement. Bad sheets and sequences must log one line and paint nothing.
 */
#include "engine/animation/sprite.h"
#include "tests/support/engine/test_engine.h"

namespace engine {
namespace {

using tests::IsColor;

struct Sprites : testing::Test, tests::TestEngine {
    static constexpr std::array<int, 4> colors{0xff0000, 0x00ff00, 0x0000ff, 0xffff00};

    Sprites() { writeSheet("sheet.png", 1); }

    // The index is row * 2 + column: at density 1, pixel (25, 12) gives 1 * 2 + 1 = 3, which is
    // yellow, frame 4.
    void writeSheet(const File& file, int density) {
        writePng(file, tests::pictureOf({40 * density, 20 * density}, [&](int x, int y) {
                     return Color::hex(colors.at(y / (10 * density) * 2 + x / (20 * density)));
                 }));
    }

    Ref<Sprite> sprite(std::vector<Sequence> sequences) {
        const auto made = stage.add<Sprite>(sheet, std::move(sequences));
        made->moveTo({100, 100});
        return made;
    }

    // Initialised before the constructor's body writes the picture, so the grid is described
    // without looking at the file.
    ImageSheet sheet = ImageSheet::grid("sheet.png", {20, 10}, 2, 2);
};

TEST_F(Sprites, StepThroughTheirSequence) {
    // Samples are 100 ms apart from time 0. A count of 0 loops forever, a missing count runs to
    // the sheet's last frame, and a bounce over 1, 2, 3 ends back on 1. A time of 0 jumps to the
    // last frame at the first step.
    const std::vector<std::tuple<Sequence, std::vector<int>, bool>> cases{
        {{.frames = {3, 1}, .time = 200ms}, {3, 1, 1, 1, 1, 1}, false},
        {{.start = 2, .count = 2, .time = 200ms, .loopCount = 2}, {2, 3, 2, 3, 3, 3}, false},
        {{.start = 2, .time = 300ms, .loopCount = 0}, {2, 3, 4, 2, 3, 4}, true},
        {{.count = 3, .time = 400ms, .loopDirection = LoopDirection::bounce}, {1, 2, 3, 2, 1, 1}, false},
        {{.frames = {2}, .loopCount = 0, .loopDirection = LoopDirection::bounce}, {2, 2, 2, 2, 2, 2}, true},
        {{.loopCount = 0}, {1, 3, 1, 3, 1, 3}, true},
        {{.time = 0ms}, {1, 4, 4, 4, 4, 4}, false},
    };
    for (const auto& [sequence, expected, goesOn] : cases) {
        const auto playing = sprite({sequence});
        playing->play();
        std::vector<int> seen;
        // The wait follows each sample, so isPlaying is asked at 600 ms.
        for (; seen.size() < expected.size(); wait(100ms)) {
            seen.push_back(playing->frame());
            EXPECT_THAT(pixel(100, 100), IsColor(colors.at(seen.back() - 1)));
        }
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(playing->isPlaying(), goesOn);
    }
}

TEST_F(Sprites, WaitToBePlayedAndSwitchByName) {
    const auto card = sprite({{.name = "all", .time = 400ms}, {.name = "back", .frames = {4, 3}, .time = 200ms}});
    wait(1s);
    card->play();
    wait(150ms);
    card->pause();
    wait(1s);
    card->play();
    wait(50ms);
    // Only 150 + 50 ms were played, and at 100 ms a frame that is the third. Playing after a pause
    // goes on from there.
    EXPECT_EQ(card->frame(), 3);

    EXPECT_FALSE(card->setSequence("front"));
    EXPECT_EQ(logged("front"), 1);
    EXPECT_TRUE(card->isPlaying());

    EXPECT_TRUE(card->setSequence("back"));
    wait(1s);
    // Switching shows the new first frame but waits for play.
    EXPECT_EQ(card->frame(), 4);
    card->play();
    wait(1s);
    card->play();
    // Playing a finished sequence starts it again.
    EXPECT_EQ(card->frame(), 4);
}

TEST_F(Sprites, ShowNothingOfTheNeighbouringFramesWhenEnlarged) {
    writeSheet("sheet@2.png", 2);
    const auto large = sprite({{.frames = {1}}});
    // Frames of the denser sheet are 40 by 20 pixels, yet the size stays in the sheet's own units.
    EXPECT_EQ(large->size(), (Size{20, 10}));
    large->width = large->height = 100;
    // The last pixel inside the enlarged frame, where smoothing would mix in the neighbours'
    // colours.
    EXPECT_THAT(pixel(149, 149), IsColor(0xff0000));
    EXPECT_EQ(paint().itemsPainted, 0);
}

TEST_F(Sprites, ABadSheetGivesOneLineAndShowsNothing) {
    write("damaged.png", files.read("sheet.png")->substr(0, 50));
    // Three columns need 60 pixels of a picture 40 wide. Start 2 with the largest int as count
    // would overflow if simply added.
    const std::vector<std::pair<ImageSheet, Sequence>> cases{
        {ImageSheet::grid("missing.png", {20, 10}, 2), {}},
        {ImageSheet::grid("damaged.png", {20, 10}, 2), {}},
        {ImageSheet::grid("sheet.png", {20, 10}, 3), {}},
        {{"sheet.png"}, {}},
        {{"sheet.png", {{0, 0, NAN, 10}}}, {}},
        {sheet, {.frames = {1, 5}}},
        {sheet, {.start = 0}},
        {sheet, {.start = 2, .count = std::numeric_limits<int>::max()}},
    };
    for (const auto& [bad, sequence] : cases) {
        lines.clear();
        const auto made = stage.add<Sprite>(bad, std::vector{sequence});
        made->play();
        wait(100ms);
        EXPECT_FALSE(made->loaded());
        EXPECT_EQ(paint().itemsPainted, 0);
        EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr(bad.file.name)));
    }
}

} // namespace
} // namespace engine
