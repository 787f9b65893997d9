/*
 * Turns text sources into frame specs and checks the numbers, without drawing anything. run()
 * picks the language with data_sourceIn_move() and hands the result to data_source_run(), together
 * with two placeholders and the base sizes. The pack it returns holds, for each frame, lines with
 * a name, a group and a drive row. Styles from the source's rooms or from a single paragraph are
 * laid over those base sizes, so an expected value is mostly a short sum or product.
 */
#include "tests/support/sandbox.h"
#include "tolvankBase/text/insertTextIn.h"

#include <gmock/gmock.h>

namespace tolvank {
namespace {

using testing::ElementsAre;
using testing::Field;

struct FrameSources : testing::Test, tests::Sandbox {
    TextPack run(const TextSource& source, Language language = Language::en, FramePlacement placement = {}) {
        return data_source_run(clips, data_sourceIn_move(source, language), placeholders, language, placement, log);
    }

    // Left empty, because no test here needs sounds.
    std::optional<std::vector<std::string>> clips;
    // Centred at (400, 300), 300 by 200: its top is at 200.
    std::vector<Frame> placeholders{{400, 300, 300, 200}, {900, 300, 300, 200}};
};

TEST_F(FrameSources, ParagraphsAreCountedThroughTheFramesAndAFrameOfSeveralPlaysThemAll) {
    // English has two frames, the first with paragraphs of one and two lines, the second with one
    // paragraph. Korean has a single frame, which is how a fall-back to English can be told apart
    // below.
    const TextSource source{.en = {{{{"one"}}, {{"two", "two more"}}}, {{{"three"}}}}, .ko = {{{{"하나"}}}}};
    const auto pack = run(source);
    ASSERT_EQ(pack.frames.size(), 2u);
    // Lines are named by paragraph and not by line, so both lines of the second paragraph are
    // text_2_en.
    EXPECT_THAT(pack.frames[0].lines, ElementsAre(Field(&TextFrameSpec::Line::with, "text_1_en"),
                                                  Field(&TextFrameSpec::Line::with, "text_2_en"),
                                                  Field(&TextFrameSpec::Line::with, "text_2_en")));
    for (const auto& line : pack.frames[0].lines) {
        EXPECT_EQ(line.withG, "ani_1G");
        ASSERT_TRUE(line.start_end);
        // The range is the frame's first and last paragraph, and every line of the frame carries
        // it, so any of them can start the whole.
        EXPECT_EQ(std::pair(line.start_end->startPoint, line.start_end->endPoint), std::pair(1, 2));
    }
    // Numbering does not begin again with a new frame: after 1 and 2 in the first comes 3 here.
    EXPECT_EQ(pack.frames[1].lines.at(0).with, "text_3_en");
    EXPECT_EQ(pack.frames[1].lines.at(0).withG, "ani_2G");
    // A frame with a single paragraph has no range to play.
    EXPECT_FALSE(pack.frames[1].lines.at(0).start_end);

    const auto korean = run(source, Language::ko);
    EXPECT_EQ(korean.frames.at(0).lines.at(0).with, "text_1_ko");
    // Vietnamese is not a picture-book language: the English is read.
    EXPECT_EQ(run(source, Language::vi).frames.size(), 2u);
}

TEST_F(FrameSources, TheDefaultRowPlacesTheFirstLineAtTheTopAndSpacesTheOthers) {
    const auto pack = run({.en = {{{{"a", "b"}}}}}, Language::en, {.fs = 20, .gapLeft = 7, .gapTop = 4});
    const auto& lines = pack.frames.at(0).lines;
    // The y of 210 is the frame's top at 200 plus half the font size of 20. The first line has no
    // gap above it, so its gapY is 0.
    EXPECT_EQ(lines.at(0).drive,
              (DriveRow{.gap_left = 7, .gap_top = 4, .x = 400, .y = 210, .width = 300, .fontSize = 20, .gapY = 0}));
    // The step from line to line is 1.3 times the font size: 20 x 1.3 = 26.
    EXPECT_FLOAT_EQ(lines.at(1).drive.gapY, 26);
    EXPECT_EQ(lines.at(1).thisFont, FontKey::normal);
}

TEST_F(FrameSources, AStyleChangesTheRowLineByLine) {
    const RoomSpec style{.gapX_add = {{2, 3}},
                         .gapY_add = {{1, 0.5f}},
                         .fontSize_add = {{2, 1}},
                         .gap_top_add = std::vector<float>{10, 99},
                         .positions = {{Align::center, Align::right}},
                         .colors = {{{0, 170, 171}, {1, 2, 3}}},
                         .thisFont = {{FontKey::title, FontKey::normal}},
                         .dot = {{Dot::dot, Dot::dot_2}},
                         .comeAlong = {{{2, 3}, {}}}};
    const auto pack = run({.en = {{{{"a", "b"}}}}, .rooms = {style}}, Language::en,
                          {.fs = 20, .gapLeft = 7, .gapTop = 4, .deviceGap = -3});
    const auto& first = pack.frames.at(0).lines.at(0);
    // Gap and font entries multiply, top entries add: the left gap is 7 x 2 = 14, the font 20 x 2
    // = 40, and the top gap 4 + 10 - 3 = 11 with the device's own gap. Both y and gapY still come
    // from the base size of 20, not from the enlarged 40.
    EXPECT_EQ(first.drive, (DriveRow{.gap_left = 14,
                                     .gap_top = 11,
                                     .x = 400,
                                     .y = 210,
                                     .width = 300,
                                     .fontSize = 40,
                                     .align = Align::center,
                                     .color = {0, 170, 171},
                                     .gapY = 26}));
    EXPECT_EQ(first.thisFont, FontKey::title);
    EXPECT_EQ(first.dot, Dot::dot);
    EXPECT_THAT(first.comeAlong, ElementsAre(2, 3));
    const auto& second = pack.frames.at(0).lines.at(1);
    // The second entry of each list applies here: 7 x 3 = 21, and 26 x 0.5 = 13 for the step.
    EXPECT_FLOAT_EQ(second.drive.gap_left, 21);
    EXPECT_FLOAT_EQ(second.drive.gapY, 13);
    EXPECT_EQ(second.drive.align, Align::right);
    EXPECT_EQ(second.dot, Dot::dot_2);
}

TEST_F(FrameSources, CentringWithoutAGapTakesTheLeftGapAway) {
    const auto presets = insertTextSet();
    const auto pack = run({.en = {{{{"Before you read"}}}}, .rooms = {presets.beforeYouRead_title}}, Language::en,
                          {.fs = 20, .gapLeft = 7});
    const auto& drive = pack.frames.at(0).lines.at(0).drive;
    // The left gap of 7 is gone, since the preset centres its line and names no gap. Its font is
    // twice the base of 20, while the step of 26 again follows the base.
    EXPECT_EQ(std::tuple(drive.gap_left, drive.align, drive.fontSize, drive.gapY),
              std::tuple(0.f, Align::center, 40.f, 26.f));
}

TEST_F(FrameSources, AParagraphsStyleGoesOverTheFramesAndTheLastOneWins) {
    const RoomSpec room{.fontSize_add = {{2, 2}}, .colors = {{{9, 9, 9}, {9, 9, 9}}}};
    const RoomSpec ignored{.colors = {{{1, 1, 1}, {1, 1, 1}}}};
    const RoomSpec last{.colors = {{{5, 5, 5}, {5, 5, 5}}}};
    // Both paragraphs carry a style, and the one on "b" is read last, so its colour reaches the
    // line of "a" as well.
    const auto pack = run({.en = {{{{"a"}, ignored}, {{"b"}, last}}}, .rooms = {room}}, Language::en, {.fs = 10});
    for (const auto& line : pack.frames.at(0).lines) {
        EXPECT_EQ(line.drive.color, (Rgb255{5, 5, 5}));
        // The paragraph styles name no size, so the frame's factor holds: 10 x 2 = 20.
        EXPECT_FLOAT_EQ(line.drive.fontSize, 20);
    }
}

TEST_F(FrameSources, AutoMiddleCentresTheFrameOnItsFirstLine) {
    const auto presets = insertTextSet();
    const auto pack = run({.en = {{{{"cat"}}}}, .rooms = {presets.beforeYouRead_soundSpotter_spell}}, Language::en,
                          {.fs = 20, .gapTop = 4, .commonFontSize = 23});
    // (200 - 23 x 1.2) / 2 above the default top gap.
    EXPECT_FLOAT_EQ(pack.frames.at(0).lines.at(0).drive.gap_top, 4 + (200 - 23 * 1.2f) / 2);
}

TEST_F(FrameSources, ShortStyleListsAndMissingFramesAreLoggedAndLeaveTheDefaults) {
    // The size list has one entry for two lines, and no commonFontSize is passed for the centring,
    // so each falls back to its default and logs one line.
    const RoomSpec shortStyle{.fontSize_add = {{2}}, .gap_top_add = AutoMiddle{}};
    const auto pack =
        run({.en = {{{{"a", "b"}}}, {}, {{{"c"}}}}, .rooms = {shortStyle}}, Language::en, {.fs = 10, .gapTop = 4});
    const auto& lines = pack.frames.at(0).lines;
    EXPECT_FLOAT_EQ(lines.at(1).drive.fontSize, 10);
    EXPECT_FLOAT_EQ(lines.at(0).drive.gap_top, 4);
    EXPECT_EQ(logged("fontSize_add has no entry for line 2"), 1);
    EXPECT_EQ(logged("autoMiddle needs"), 1);
    EXPECT_TRUE(pack.frames.at(1).lines.empty());
    EXPECT_TRUE(pack.frames.at(2).lines.empty());
    EXPECT_EQ(logged("there is no frame_3"), 1);

    const RoomSpec shortTops{.gap_top_add = std::vector<float>{3}};
    const auto tops = run({.en = {{{{"a", "b"}}}}, .rooms = {shortTops}}, Language::en, {.fs = 10, .gapTop = 4});
    // The one entry adds 3 to the base gap of 4; the second line, without an entry, stays at 4.
    EXPECT_FLOAT_EQ(tops.frames.at(0).lines.at(0).drive.gap_top, 7);
    EXPECT_FLOAT_EQ(tops.frames.at(0).lines.at(1).drive.gap_top, 4);
    EXPECT_EQ(logged("gap_top_add has no entry for line 2"), 1);
}

} // namespace
} // namespace tolvank
