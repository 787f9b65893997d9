/*
 * Lays out text in several scripts and judges it by line counts, box sizes and the pixels it
 * draws. The expected values are mostly relations between layouts, such as a height being a
 * multiple of one line's, so they depend little on the exact shapes of the fonts.
 */
#include "engine/paint/text_layout.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr std::array sentences{"Once upon a time a tiger lived in the hills.",
                               "옛날 옛적 깊은 산속에 호랑이가 살았어요.",
                               "Ngày xửa ngày xưa, có một con hổ sống trên núi.", "很久很久以前，深山里住着一只老虎。"};

Box inkOf(std::string_view text, const TextStyle& style) {
    return TextLayout(text, style).draw(white, 1).box;
}

bool looksTheSame(std::string_view a, std::string_view b) {
    // Both texts must draw something, since blank text gives a null bitmap and this dereferences
    // it.
    const auto draw = [](std::string_view text) { return TextLayout(text, {.size = 30}).draw(white, 1).bitmap; };
    return std::ranges::equal(draw(a)->pixels(), draw(b)->pixels());
}

TEST(TextLayout, WrapsEveryScriptInsideTheWidthAtOneLinePitch) {
    const float pitch = TextLayout("x", {.size = 30}).size().height;
    // The last two have no blanks, so they must be broken inside the word to fit.
    for (const std::string text : {sentences[0], sentences[1], sentences[2], sentences[3],
                                   "Rumpelstiltskinrumpelstiltskin", "김수한무거북이와두루미삼천갑자동방삭"}) {
        const TextStyle style{.size = 30, .width = 200};
        const TextLayout layout(text, style);
        EXPECT_GT(layout.lineCount(), 1) << text;
        EXPECT_FLOAT_EQ(layout.size().height, pitch * layout.lineCount());
        // Three units of slack, since ink may reach a little past the width a glyph is laid out
        // with.
        EXPECT_LE(inkOf(text, style).right, 203) << text;
    }
}

TEST(TextLayout, KeepsKoreanWordsWhole) {
    // Two of these words do not fit side by side in 200, so keeping them whole puts one on each
    // line.
    EXPECT_EQ(TextLayout("호랑이가 호랑이가 호랑이가", {.size = 30, .width = 200}).lineCount(), 3);
}

TEST(TextLayout, AlignsLinesInItsBoxWhateverBlanksTrail) {
    // The letters are symmetric, so the middle of the ink is the middle of the line. In the last
    // text the wider first line, with a blank before its break, sets the box.
    for (const char* text : {"HOH", "HOH  \t", "HOH \nH"}) {
        EXPECT_NEAR(inkOf(text, {.align = Align::left, .width = 300}).left, 0, 2);
        EXPECT_NEAR(inkOf(text, {.align = Align::center, .width = 300}).centre().x, 150, 1) << text;
        EXPECT_NEAR(inkOf(text, {.align = Align::right, .width = 300}).right, 300, 2) << text;
    }
}

TEST(TextLayout, LeavesOutTheLinesThatDoNotFitTheHeight) {
    const TextStyle style{.size = 20, .height = 60};
    // Two lines fit into 60 and a third does not, so the pitch at size 20 is above 20 and at most
    // 30.
    EXPECT_EQ(TextLayout("a\nb\nc\nd", style).lineCount(), 2);
    EXPECT_EQ(TextLayout("a", style).size().height, 60);
    // A height that was measured must hold the same lines when it is given back; a rounding error
    // at some size would drop the third.
    for (float size = 10; size < 60; ++size) {
        const float height = TextLayout("a\nb\nc", {.size = size}).size().height;
        EXPECT_EQ(TextLayout("a\nb\nc", {.size = size, .height = height}).lineCount(), 3) << size;
    }
}

TEST(TextLayout, BoldIsHeavierInEveryScript) {
    const auto weight = [](const char* text, Font font) {
        const auto bitmap = TextLayout(text, {.font = font, .size = 30}).draw(white, 1).bitmap;
        // The top bit of a pixel is the top bit of its alpha, so this counts pixels with an alpha
        // of 128 or more.
        return std::ranges::count_if(bitmap->pixels(), [](Pixel pixel) { return pixel >> 31; });
    };
    for (const char* text : sentences)
        EXPECT_GT(weight(text, Font::systemBold), weight(text, Font::arial) * 1.2) << text;
}

TEST(TextLayout, DrawsNothingForBlanksAndSurvivesBrokenText) {
    EXPECT_TRUE(looksTheSame("tiger\t", "tiger"));
    EXPECT_TRUE(looksTheSame("tiger\r\nhill", "tiger\nhill"));
    // The byte e1 starts a three-byte UTF-8 sequence that never comes, and is drawn as the
    // replacement character.
    EXPECT_TRUE(looksTheSame("tiger\xe1", "tiger\ufffd"));
    for (const char* blank : {"", " ", "\t\n"})
        EXPECT_EQ(TextLayout(blank, {}).draw(white, 1).bitmap, nullptr);
}

} // namespace
} // namespace engine
