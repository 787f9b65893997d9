/*
 * Places real lines of text on a page and then handles them as a reader would, with taps, drags
 * and a page start. place() takes the source through data_sourceIn_move() and data_source_run(),
 * gives the pack to prepare_pack() and finishes with markTexts(), after which the lines can be
 * touched. Results are read from the clip on the speak channel, the lines' colour and their
 * positions. The last two tests repeat the placing for each language and clear the holders between
 * rounds, since the same ones are filled again.
 */
#include "tests/support/app/book_shell.h"
#include "tolvankBase/text/insertText.h"

#include <cstdlib>

namespace tolvank {
namespace {

// Every language has the same shape, three paragraphs in two frames with two lines in the second
// paragraph, so the same indices work for all. Only the second frame has a style, which centres
// it.
const TextSource source{
    .en = {{{{"The fox ran all the way"}}, {{"to the river,", "and drank."}}}, {{{"The end."}}}},
    .ko = {{{{"여우는 강까지"}}, {{"달려가서", "물을 마셨어요."}}}, {{{"끝."}}}},
    .ch = {{{{"狐狸一路跑"}}, {{"到了河边，", "喝了水。"}}}, {{{"完。"}}}},
    .rooms = {std::nullopt, RoomSpec{.positions = {{Align::center}}}},
};

// One clip for each paragraph, in the order of the paragraph numbers, so p2 belongs to text_2.
const std::vector<std::string> clips{"effect/fox/p1.mp3", "effect/fox/p2.mp3", "effect/fox/p3.mp3"};

struct TappableLines : testing::Test, tests::BookShell {
    TappableLines() {
        for (const auto& clip : clips) {
            addClip(clip, 1s);
            writeWav({clip, Folder::documents}, 1s);
        }
        wait(600ms); // Past the wait that follows start-up.
    }

    // May be called again: emplace() destroys the earlier InsertText first. The lines drawn before
    // must be taken away with removeTexts().
    void place(Language language = Language::en) {
        context.settings.put(setting::text, language);
        lines.emplace(context, groups);
        const auto pack = data_source_run(clips, data_sourceIn_move(source, language), placeholders, language,
                                          {.fs = 30, .gapLeft = 10, .gapTop = 5}, log);
        lines->prepare_pack(holders, pack);
        lines->markTexts();
    }

    // Both numbers follow the page: paragraph counts from 1, further 0 is the paragraph's first
    // line, and later ones hang on that line's PlacedLine. So line(2, 1) is "and drank."
    Ref<Text> line(int paragraph, int further = 0) const {
        const auto first = lines->all_texts().at(paragraph - 1);
        return further == 0 ? first : first->attached<PlacedLine>()->with.at(further - 1);
    }
    bool magenta(int paragraph) const { return line(paragraph)->color == InsertText::magenta; }

    // The pixel test compares with this colour as 0xfff7e6, so the two must change together.
    Ref<Rect> paper = stage.add<Rect>(wholeScreen, Color{1, 0.97f, 0.9f});
    std::vector<Frame> placeholders{{400, 300, 500, 300}, {400, 600, 500, 150}};
    // The names must match the groups that data_source_run() writes into the pack, ani_1G for the
    // first frame and ani_2G for the second.
    std::vector<Ref<Group>> groups{named("ani_1G", stage.add<Group>()), named("ani_2G", stage.add<Group>())};
    // Built from placeholders, so it has to stay declared after it. Each holder matches the frame
    // of the same index.
    std::vector<Ref<>> holders{stage.add<Rect>(placeholders[0]), stage.add<Rect>(placeholders[1])};
    // Optional so that a test can drop the lines early, and declared last so that they go before
    // the groups and holders they were placed with.
    std::optional<InsertText> lines;
};

TEST_F(TappableLines, FramesArePlacedInTheirGroupsFromTheTopAndNamedByParagraph) {
    place();
    EXPECT_FALSE(holders[0]->isVisible);
    // Four lines are drawn, but the list has one entry for each paragraph, its first line.
    ASSERT_EQ(lines->all_texts().size(), 3u);
    // The frame's top is at 150; the first line sits at 5 + 165 + (30 - 29.9).
    EXPECT_NEAR(line(1)->y, 5 + 165 + 0.1f, 0.01f);
    // The step is 1.3 times the size of 30, so 39, and it is the same between paragraphs as within
    // one.
    EXPECT_NEAR(line(2)->y, line(1)->y + 39, 0.01f);
    EXPECT_NEAR(line(2, 1)->y, line(2)->y + 39, 0.01f);
    // The frame's centre at 400 plus the left gap of 10.
    EXPECT_FLOAT_EQ(line(1)->x, 410);
    EXPECT_FLOAT_EQ(line(3)->x, 400); // Centred, without a left gap.
    // The covers stand on the frame's centre line, whatever the left gap.
    for (const auto& covered : {line(1), line(2, 1), line(3)}) {
        const auto& cover = covered->attached<PlacedLine>()->haveCover;
        ASSERT_TRUE(cover);
        EXPECT_FLOAT_EQ(cover->x, 400);
        EXPECT_FLOAT_EQ(cover->width, covered->size().width);
    }
    EXPECT_TRUE(line(1)->parent() == groups[0]);
    EXPECT_TRUE(line(3)->parent() == groups[1]);
    EXPECT_TRUE(lines->paragraph("text_2_en") == line(2));
    EXPECT_EQ(context.SB.commonSounds, clips);
}

TEST_F(TappableLines, ATapSaysTheParagraphAndLightsItUntilTheClipEnds) {
    place();
    // Touching any line of a paragraph speaks and lights all of it, so the second line is tapped
    // and the first one checked as well.
    tap(line(2, 1));
    EXPECT_EQ(playing(speak_channel), "effect/fox/p2.mp3");
    EXPECT_TRUE(magenta(2));
    EXPECT_TRUE(line(2, 1)->color == InsertText::magenta);
    EXPECT_FALSE(magenta(1));
    wait(300ms);
    // Only 300 ms after the last sound, so this tap is refused and clip 2 plays on.
    tap(line(1));
    EXPECT_EQ(playing(speak_channel), "effect/fox/p2.mp3");
    // Together 1001 ms, just past the end of the one-second clip.
    wait(701ms);
    EXPECT_FALSE(magenta(2));

    // A sideways drag stops whatever plays.
    tap(line(1));
    // Longer than the half second that must lie between two sounds, yet short enough that the clip
    // of one second is still playing when the drag comes.
    wait(600ms);
    drag(line(1), Point{line(1)->x + 100, line(1)->y});
    EXPECT_EQ(playing(speak_channel), "");
    EXPECT_FALSE(magenta(1));
}

TEST_F(TappableLines, ASwipeDownPlaysTheFramesParagraphsInTurn) {
    place();
    drag(line(2, 1), Point{line(2, 1)->x, line(2, 1)->y + 40});
    // The swipe begins on paragraph 2, but the run starts with the first paragraph of the frame.
    EXPECT_EQ(playing(speak_channel), "effect/fox/p1.mp3");
    EXPECT_TRUE(magenta(2));
    // One second of clip and one of pause bring the next paragraph.
    wait(2s);
    EXPECT_EQ(playing(speak_channel), "effect/fox/p2.mp3");
    wait(2s);
    EXPECT_EQ(playing(speak_channel), "");

    // A frame of one paragraph has nothing to play.
    drag(line(3), Point{line(3)->x, line(3)->y + 40});
    EXPECT_EQ(logged("autoPlay_part : no part map"), 1);
}

TEST_F(TappableLines, TouchesAreRefusedUntilThePageTakesThem) {
    place();
    context.book.touchAvail = false;
    tap(line(1));
    // A single tap leaves two lines in the log, so this is no count of taps.
    EXPECT_EQ(logged("pick_text is not avail now"), 2);
    EXPECT_EQ(playing(speak_channel), "");
    context.book.touchAvail = true;
    tap(line(1));
    EXPECT_EQ(playing(speak_channel), "effect/fox/p1.mp3");
}

TEST_F(TappableLines, ReadToMeStartsTheNarrationAfterAPause) {
    for (const auto style : {ReadStyle::by, ReadStyle::to}) {
        context.book.readStyle = style;
        place();
        lines->pageCont();
        wait(499ms);
        EXPECT_EQ(playing(speak_channel), "");
        wait(1ms);
        EXPECT_EQ(playing(speak_channel), style == ReadStyle::to ? "effect/fox/p1.mp3" : "");
        // Stops the narration, so that it cannot sound on into the next round or the silent case
        // below.
        context.SB.autoPlay_reset_timer();
        for (auto& holder : holders)
            lines->removeTexts(*holder);
    }
    // Lines dropped before their start leave nothing to start.
    place();
    lines->pageCont();
    // The style is still the one that starts narration, so the silence that follows can only come
    // from dropping the lines within the 500 ms pause.
    lines.reset();
    wait(600ms);
    EXPECT_EQ(playing(speak_channel), "");
}

TEST_F(TappableLines, TheLinesOfEveryLanguageStandApartInTheirFrames) {
    for (const auto language : {Language::en, Language::ko, Language::ch}) {
        place(language);
        // Pictures are written only when this variable names a folder; the checks run either way.
        if (const char* shots = std::getenv("QUILLOMAR_SHOTS"))
            screenshot(std::filesystem::path(shots) / fmt::format("lines_{}.png", code(language)));
        // Each line keeps to one line of its box, so that nothing is wrapped into the next or left out.
        for (int paragraph = 1; paragraph <= 3; ++paragraph)
            for (int further = 0; further <= (paragraph == 2 ? 1 : 0); ++further)
                EXPECT_EQ(line(paragraph, further)->lineCount(), 1) << code(language) << " " << paragraph;
        // Between each two lines of the first frame there is a row of clear paper: their words do not touch.
        for (const auto& [upper, lower] : {std::pair{line(1), line(2)}, std::pair{line(2), line(2, 1)}}) {
            // Looks at every second pixel from x 160 to 648, inside the first frame's 150 to 650.
            // A colour further than 40 from the paper counts as ink.
            const auto clearRow = [&](float y) {
                for (float x = 160; x < 650; x += 2)
                    if (tests::colorDistance(pixel(x, y), 0xfff7e6) > 40)
                        return false;
                return true;
            };
            bool clear = false;
            // Goes down row by row from 10 above the upper line's y to 10 above the lower one's
            // and stops at the first clear row.
            for (float y = upper->y - 10; y < lower->y - 10 && !clear; y += 1)
                clear = clearRow(y);
            EXPECT_TRUE(clear) << code(language);
        }
        // Without this the words of one language would still be there under the next.
        for (auto& holder : holders)
            lines->removeTexts(*holder);
    }
}

TEST_F(TappableLines, BulletsStandBeforeTheirLinesAndThePresetsDrawInEveryLanguage) {
    const auto presets = insertTextSet();
    auto heading = presets.beforeYouRead_title;
    // A copy, so setting its dots leaves the preset as it was.
    auto words = presets.beforeYouRead_trickyWord;
    // One entry for each of the four lines. The second line asks for a plain dot but does not
    // begin the paragraph, so it must get none.
    words.dot = {{Dot::dot, Dot::dot, Dot::dot_2, Dot::dot_2}};
    const TextSource tricky{
        .en = {{{{"Tricky words"}}}, {{{"Words to spot", "the", "said", "was"}}}},
        .ko = {{{{"어려운 낱말"}}}, {{{"찾아볼 낱말", "그리고", "말했어요", "있었어요"}}}},
        .ch = {{{{"难认的字"}}}, {{{"找一找", "的", "说", "是"}}}},
        .rooms = {heading, words},
    };
    for (const auto language : {Language::en, Language::ko, Language::ch}) {
        context.settings.put(setting::text, language);
        lines.emplace(context, groups);
        // No clips are passed, as only the drawing matters here.
        lines->prepare_pack(holders, data_source_run({}, data_sourceIn_move(tricky, language), placeholders, language,
                                                     {.fs = 30, .gapLeft = 10, .gapTop = 5}, log));
        lines->markTexts();
        if (const char* shots = std::getenv("QUILLOMAR_SHOTS"))
            screenshot(std::filesystem::path(shots) / fmt::format("presets_{}.png", code(language)));
        // The log is shared by all rounds, so the count must still be 0 after the last language.
        EXPECT_EQ(logged("is wider than its frame"), 0) << code(language);
        // "dot" shows before a paragraph's first line only, "dot_2" before any line, further left.
        const auto& first = *line(2)->attached<PlacedLine>();
        ASSERT_TRUE(first.haveDot);
        // A line's x less half its width is its left edge, and the dot stands 7 before that; dot_2
        // stands 12 before it.
        EXPECT_FLOAT_EQ(first.haveDot->x, line(2)->x - line(2)->size().width / 2 - 7);
        EXPECT_FALSE(line(2, 1)->attached<PlacedLine>()->haveDot);
        const auto& third = *line(2, 2)->attached<PlacedLine>();
        ASSERT_TRUE(third.haveDot);
        EXPECT_FLOAT_EQ(third.haveDot->x, line(2, 2)->x - line(2, 2)->size().width / 2 - 12);
        // The heading is drawn twice as large as the frame's size, in teal.
        EXPECT_FLOAT_EQ(line(1)->style.size, 60);
        EXPECT_EQ(line(1)->color, Color::bytes(0, 170, 171));
        for (auto& holder : holders)
            lines->removeTexts(*holder);
        lines.reset();
    }
}

} // namespace
} // namespace tolvank
