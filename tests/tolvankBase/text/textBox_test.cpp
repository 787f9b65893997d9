/*
 * Checks a block of text held in three languages: which text is shown, which clip a tap plays and
 * how the block is coloured meanwhile. The fixture loads one clip of 1 s for each language and a
 * fourth for the block to stop, and the options tie texts and sound numbers together.
 */
#include "tests/support/app/book_shell.h"
#include "tolvankBase/book/sounds.h"
#include "tolvankBase/text/textBox.h"

namespace tolvank {
namespace {

struct TriLingualBlock : testing::Test, tests::BookShell {
    TriLingualBlock() {
        for (const auto* name : {"en", "ko", "ch", "other"})
            addClip(fmt::format("effect/block_{}.mp3", name), 1s);
        sounds.prepareSounds({.etcSound = {"block_en", "block_ko", "block_ch", "block_other"}}, 4);
        sounds.fillSound({{1}, {2}, {3}, {4}});
    }

    TextBlockOptions options(std::string id) {
        BookTriple<Ref<Text>> texts;
        // The three texts share one position, so a tap at 300, 300 meets whichever is visible.
        for (auto* text : {&texts.en, &texts.ko, &texts.ch})
            *text = stage.add<Text>("The hen", Point{300, 300}, TextStyle{.size = 40});
        return {.texts = texts,
                .soundNumbers = {1, 2, 3},
                .stopList = {4},
                .makeSound = [this](int n) { sounds.makeSound(n); },
                .id = std::move(id)};
    }

    Sounds sounds{context};
};

TEST_F(TriLingualBlock, ATapPlaysTheVoiceLanguageAndTheBlockIsTealWhileItSpeaks) {
    context.settings.put(setting::voice, Language::ko);
    const auto given = options("hen");
    TextBlock block{context, given};
    block.setText(Language::en);
    EXPECT_FALSE(given.texts.ko->isVisible);
    // Sound 4 is on the stop list, so the tap has to silence channel 5 as well as start the Korean
    // clip, sound 2, on channel 3.
    sounds.makeSound(4);
    wait(10ms);
    tap(Point{300, 300});
    wait(20ms);
    EXPECT_EQ(playing(5), "");
    EXPECT_EQ(playing(3), "effect/block_ko.mp3");
    wait(10ms);
    for (const auto& text : {given.texts.en, given.texts.ko, given.texts.ch})
        EXPECT_EQ(text->color, TextBlock::speaking);
    wait(1s);
    EXPECT_EQ(given.texts.en->color, TextBlock::silent);
}

TEST_F(TriLingualBlock, ABlockMadeInAutoPlayTakesNoTaps) {
    context.book.readStyle = ReadStyle::automatic;
    const auto given = options("hen");
    TextBlock block{context, given};
    block.setText(Language::vi);
    EXPECT_TRUE(given.texts.en->isVisible);
    // Changing the style before the tap shows that the style at construction decides.
    context.book.readStyle = ReadStyle::by;
    tap(Point{300, 300});
    wait(20ms);
    EXPECT_EQ(playing(2), "");
    EXPECT_TRUE(context.timerStash.pending("checkTextColor_henID"));
}

} // namespace
} // namespace tolvank
