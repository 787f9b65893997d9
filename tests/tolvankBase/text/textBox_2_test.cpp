/*
 * Runs a read-along page in a test book shell and checks what is lit, said, played and logged, and
 * when. The fixture loads two clips of 6.5 s, holds English and Korean lines with their times, and
 * hands copies of them to a reading when one is made. Voice, read style and times therefore have
 * to be set before that, and the test then moves the clock on with wait. Taps and automatic
 * reading show up in the lines' actions, the mixer, the log and the book's callbacks.
 */
#include "tests/support/app/book_shell.h"
#include "tolvankBase/book/sounds.h"
#include "tolvankBase/text/textBox_2.h"

namespace tolvank {
namespace {

using namespace std::chrono_literals;

constexpr int page = 4; // Book page 2, with one page in front of the book.

// The clip of each language says three lines, of 2, 1.5 and 3 s.
ReadAlongLanguage threeLines(Group& stage, float top, std::vector<int>& said) {
    ReadAlongLanguage language{.map = {{1, 1}, {2, 1}, {3, 1}},
                               .long_ = std::vector<Stretch>{{1, 2}, {2, 2}, {3, 1}},
                               .text_positions = {0ms, 2000ms, 3500ms, 6500ms}};
    for (int line = 1; line <= 3; ++line)
        language.lines.push_back({.text = stage.add<Text>(fmt::format("line {}", line), Point{300, top + 60.f * line},
                                                          TextStyle{.size = 30}),
                                  .addAct = [&said, line] { said.push_back(line); }});
    return language;
}

// The order of the members matters: reading comes last and so is destroyed first, while the
// sounds, lines and vectors its callbacks use still exist. The vectors come before en and ko,
// whose actions keep references to them.
struct ReadAlong : testing::Test, tests::BookShell {
    ReadAlong() {
        book.pageGap = 2;
        book.curPage = page;
        book.allPage = 10;
        book.autoTurn = [this] { turnedAt = engine.scheduler.now(); };
        book.ui.close_cont = [this] { closedAt = engine.scheduler.now(); };
        for (const auto* voice : {"en", "ko"})
            addClip(fmt::format("effect/p2_{}.mp3", voice), 6500ms);
        // Sounds are numbered from 1 in this order, and soundTag has to return the same numbers.
        // Sound n is heard on mixer channel n + 1, hence playing(2) for English and playing(3) for
        // Korean.
        sounds.prepareSounds({.etcSound = {"p2_en", "p2_ko"}}, page);
        sounds.fillSound({{1}, {2}});
    }

    // The languages are copied but their Text objects are shared, which is how lit(en) sees the
    // colours a reading sets. Changing en after this call does not reach the reading.
    ReadAlongPage pageData() {
        return {.page = page,
                .en = en,
                .ko = ko,
                .soundTag = [](const std::string& name) -> std::optional<int> {
                    if (name == "p2_en")
                        return 1;
                    if (name == "p2_ko")
                        return 2;
                    return std::nullopt;
                },
                .makeSound = [this](int n, Milliseconds delay) { sounds.makeSound(n, delay); }};
    }

    // The style has to be set before the reading is made, since it settles whether the page starts
    // to read by itself.
    void make(ReadStyle style) {
        book.readStyle = style;
        reading.emplace(context, pageData());
    }

    /// The lit line of that language, from 1; 0 for none.
    int lit(const ReadAlongLanguage& language) const {
        int lit = 0;
        // If several lines were magenta, the last would be returned, so the result alone does not
        // prove that the others are dark.
        for (std::size_t i = 0; i < language.lines.size(); ++i)
            if (language.lines[i].text->color == ReadAlongText::magenta)
                lit = static_cast<int>(i) + 1;
        return lit;
    }

    PictureBook& book = context.book;
    Sounds sounds{context};
    std::vector<int> said;
    std::vector<int> saidKo;
    std::optional<Milliseconds> turnedAt;
    std::optional<Milliseconds> closedAt;
    ReadAlongLanguage en = threeLines(stage, 0, said);
    ReadAlongLanguage ko = threeLines(stage, 300, saidKo);
    std::optional<ReadAlongText> reading;
};

TEST_F(ReadAlong, TheHighlightFollowsTheClipWithin30Milliseconds) {
    en.text_positions.front() = 80ms; // The press's clips are silent that long before the first word.
    make(ReadStyle::by);
    book.textBox_use_go.at(page)();
    // Indexed by line number, with slot 0 unused. Each slot keeps the clip position at the first
    // millisecond its line is seen lit.
    std::array<std::optional<Milliseconds>, 4> litAt{};
    for (auto waited = 0ms; waited < 7500ms; waited += 1ms) {
        wait(1ms);
        const int line = lit(en);
        const auto playing = engine.mixer.playing(2);
        if (line > 0 && playing && !litAt[line])
            litAt[line] = playing->position;
    }
    for (int line = 1; line <= 3; ++line) {
        ASSERT_TRUE(litAt[line]) << line;
        const auto offset = *litAt[line] - en.text_positions[line - 1];
        EXPECT_GT(offset, ReadAlongText::safeGap) << line;
        EXPECT_LE(offset, 30ms) << line;
    }
    // Once the clip is over, no line is lit.
    EXPECT_EQ(lit(en), 0);
}

TEST_F(ReadAlong, NoLineLightsBeforeTheClipHasPlayedSixTicks) {
    make(ReadStyle::by);
    book.textBox_use_go.at(page)();
    std::optional<Milliseconds> firstLit;
    for (auto waited = 0ms; waited < 1000ms && !firstLit; waited += 1ms) {
        wait(1ms);
        if (const auto playing = engine.mixer.playing(2); playing && lit(en) == 1)
            firstLit = playing->position;
    }
    ASSERT_TRUE(firstLit);
    // Line 1 is heard from the clip's start, but the safe wait holds it back for more than five ticks of 10 ms.
    EXPECT_GE(*firstLit, 10ms * (ReadAlongText::safeWaitLimit + 1));
    // With a limit of five, the two bounds are 60 ms, included, and 80 ms, excluded.
    EXPECT_LT(*firstLit, 10ms * (ReadAlongText::safeWaitLimit + 3));
}

TEST_F(ReadAlong, ReadToMeSaysTheLinesOneAfterAnotherWithTheVoicesPause) {
    struct Case {
        Language voice;
        bool readSlowBlock;
        std::vector<Milliseconds> starts;
    };
    for (const auto& [voice, block, starts] :
         {Case{Language::ko, false, {500ms, 3500ms, 6000ms}}, Case{Language::ko, true, {500ms, 2500ms, 4000ms}},
          Case{Language::en, false, {500ms, 2500ms, 4000ms}}}) {
        context.settings.put(setting::voice, voice);
        book.readStyle = ReadStyle::to;
        auto data = pageData();
        data.readSlowBlock[Language::ko] = block;
        std::vector<Milliseconds> started;
        auto& lines = voice == Language::ko ? data.ko.lines : data.en.lines;
        for (auto& line : lines)
            line.addAct = [&] { started.push_back(engine.scheduler.now()); };
        // The clock runs on from case to case, so the starts are compared with this moment.
        const auto begin = engine.scheduler.now();
        reading.emplace(context, std::move(data));
        wait(10s);
        ASSERT_EQ(started.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(started[i] - begin, starts[i] + 500ms) << i;
        EXPECT_FALSE(turnedAt);
        // The actions hold references to this round's started, so the reading has to go before the
        // vector does.
        reading.reset();
    }
}

TEST_F(ReadAlong, AutoPlayTurnsThePageAfterTheTailOrEndsTheBookOnItsLastPage) {
    context.settings.put(setting::voice, Language::ko);
    make(ReadStyle::automatic);
    wait(10s);
    // The third Korean line starts at 6000 ms and lasts 3000 ms, and a tail of 500 ms makes 9500.
    // The other 500 ms pass before the reading begins.
    EXPECT_EQ(turnedAt, 500ms + 9500ms);
    EXPECT_FALSE(closedAt);
    reading.reset();

    // Pages count from 0, so with five pages page 4 is the last, and the book closes instead of
    // turning.
    book.allPage = page + 1;
    const auto begin = engine.scheduler.now();
    make(ReadStyle::automatic);
    book.textBox_use_go.at(page)();
    wait(8s);
    // The whole clip, 6.5 s with the lead and the tail, from the call.
    EXPECT_EQ(closedAt, begin + 7500ms);
}

TEST_F(ReadAlong, AMissingClipIsLoggedAndTheBookStillTurns) {
    context.audioStash.soundAll.entries[0].stashed.sound.reset(); // As when the file could not be read.
    make(ReadStyle::automatic);
    wait(9s);
    // One entry for each line. The lines keep their time without sound: 500 + 2000 + 1500 + 3000 +
    // 500 = 7500 ms until the turn.
    EXPECT_EQ(logged("this item has no sound"), 3);
    EXPECT_EQ(turnedAt, 500ms + 7500ms);
    EXPECT_EQ(lit(en), 0);
}

TEST_F(ReadAlong, ATapSaysItsLineAndALongPressItsLongStretch) {
    make(ReadStyle::by);
    wait(200ms);
    tap(en.lines[2].text);
    wait(10ms);
    EXPECT_EQ(playing(2), "effect/p2_en.mp3");
    EXPECT_GE(engine.mixer.playing(2)->position, 3500ms);
    EXPECT_LE(engine.mixer.playing(2)->position, 3510ms);
    wait(2991ms);
    EXPECT_EQ(playing(2), "");
    EXPECT_EQ(said, (std::vector{3}));

    int sideActs = 0;
    reading.reset();
    auto data = pageData();
    data.en.lines[0].sideAct = [&] { ++sideActs; };
    reading.emplace(context, std::move(data));
    wait(200ms);
    press(en.lines[0].text);
    wait(500ms);
    EXPECT_EQ(sideActs, 1);
    wait(3000ms);
    release();
    // The long stretch of line 1 runs through line 2.
    EXPECT_EQ(playing(2), "effect/p2_en.mp3");
    wait(10ms);
    EXPECT_EQ(lit(en), 2);

    // Shown in English and heard in Korean, a long press runs the side action of the line pressed.
    std::vector<Language> sideActsOf;
    reading.reset();
    context.settings.put(setting::voice, Language::ko);
    data = pageData();
    data.en.lines[0].sideAct = [&] { sideActsOf.push_back(Language::en); };
    data.ko.lines[0].sideAct = [&] { sideActsOf.push_back(Language::ko); };
    reading.emplace(context, std::move(data));
    wait(1100ms);
    press(en.lines[0].text);
    wait(500ms);
    release();
    EXPECT_EQ(sideActsOf, (std::vector{Language::en}));
    wait(10ms);
    EXPECT_EQ(playing(3), "effect/p2_ko.mp3");
}

TEST_F(ReadAlong, ALineDraggedFarLetsGoButItsLongPressStillSpeaks) {
    int sideActs = 0;
    auto data = pageData();
    data.en.lines[1].sideAct = [&] { ++sideActs; };
    book.readStyle = ReadStyle::by;
    reading.emplace(context, std::move(data));
    wait(200ms);
    const auto start = en.lines[1].text->contentBounds().centre();
    press(start);
    // No time passes during the moves, so the line loses the touch before the 500 ms of a long
    // press are up.
    for (int move = 1; move <= 17; ++move)
        moveTo(Point{start.x + move, start.y});
    EXPECT_FALSE(display.touches().focus());
    release();
    EXPECT_TRUE(said.empty());
    wait(500ms);
    EXPECT_EQ(sideActs, 1);
    EXPECT_EQ(said, (std::vector{2}));
}

TEST_F(ReadAlong, TouchesAreRefusedWhileLockedOrTooSoon) {
    make(ReadStyle::by);
    wait(200ms);
    book.autoRead_rock = true;
    tap(en.lines[0].text);
    EXPECT_EQ(logged("textBox_2 : cannot touch"), 1);
    book.autoRead_rock = false;
    wait(1100ms);
    tap(en.lines[0].text);
    // Two refusals follow: the same line again after 50 ms, then another line straight afterwards.
    // Each logs its own message, and neither adds to said.
    wait(50ms);
    tap(en.lines[0].text);
    EXPECT_EQ(logged("cannot touch this button now"), 1);
    tap(en.lines[1].text);
    EXPECT_EQ(logged("avoid sound error"), 1);
    EXPECT_EQ(said, (std::vector{1}));
}

TEST_F(ReadAlong, AVoiceOutsideTheBookAndMissingTimesAreReadAsFarAsTheyGo) {
    context.settings.put(setting::voice, Language::vi);
    en.text_positions.resize(2);
    make(ReadStyle::to);
    wait(4s);
    EXPECT_EQ(context.settings.read().voice, Language::vi);
    EXPECT_EQ(said, (std::vector{1}));
    EXPECT_GE(logged("there is no time 3 in en"), 1);
}

TEST_F(ReadAlong, InReadByMyselfOnlyTheThirdBookPageReadsItself) {
    make(ReadStyle::by);
    wait(8s);
    EXPECT_TRUE(said.empty());
    reading.reset();
    // With a pageGap of 2 this is book page 5 - 2 = 3. The page data still says 4, so the choice
    // follows curPage.
    book.curPage = 5;
    make(ReadStyle::by);
    wait(8s);
    EXPECT_EQ(said, (std::vector{1, 2, 3}));
}

} // namespace
} // namespace tolvank
