/*
 * Steps the test app's clock through narration and asks which clip is on the speak channel at each
 * moment. The installed clips last 1.5 s and a run leaves one second after each, so a part takes
 * 2.5 s, a sum that most waits here are built from. Runs, quiz speech, page reading, extra clips
 * and tapped lines all go through SoundBasket, and the book's callbacks show when a run is over.
 * Two further cases deal with recordings: their reset and their file type.
 */
#include "engine/display/rect.h"
#include "tests/support/app/test_app.h"
#include "tolvankBase/services/soundBasket.h"

#include <nlohmann/json.hpp>

namespace tolvank {
namespace {

struct Narration : testing::Test, tests::TestShell {
    Narration() {
        context.library.current = {1, 5};
        installBook(5, 1500ms);
        // Counts the runs that came to their end; the tests compare it to tell an ended run from
        // one that was cut off.
        book.comeAlongAct = [this] { ++runsEnded; };
    }

    std::string spoken() const { return playing(speak_channel); }

    SoundBasket& SB = context.SB;
    PictureBook& book = context.book;
    int runsEnded = 0;
};

TEST_F(Narration, EachPartFollowsASecondAfterTheClipBefore) {
    SB.autoPlay_part({1, 3});
    EXPECT_EQ(spoken(), "effect/books/common/intro.mp3");
    // One millisecond short of the second's pause, so silence is still expected.
    wait(SB.sound_basket_length() + 999ms);
    EXPECT_EQ(spoken(), "");
    wait(1ms);
    // Part 1 is the intro, so part 2 plays 005_1 and part n the file numbered n - 1.
    EXPECT_EQ(spoken(), "effect/books/en/005_1.mp3");

    // The voice changes while 005_1 plays: that clip is not restarted, and the next one is taken
    // from vi.
    context.settings.put(setting::voice, Language::vi);
    wait(2500ms);
    EXPECT_EQ(spoken(), "effect/books/vi/005_2.mp3");
    wait(2499ms);
    EXPECT_EQ(runsEnded, 0);
    wait(1ms);
    // At the end autoPlayBox_now stays on the last part, 3, while autoPlayBox_order has gone one
    // past it.
    EXPECT_EQ(std::tuple(runsEnded, SB.autoPlayBox_now, SB.autoPlayBox_order), std::tuple(1, 3, 4));
}

TEST_F(Narration, ARunReplacesAnotherButAnEmptyOneOnlyRedirectsIt) {
    SB.autoPlay_part({2, 19});
    wait(1s);
    SB.autoPlay_part({8, 19});
    wait(1s);
    // First part 3 and last part 2 make an empty run: the clip of part 8 goes on playing, and only
    // the part after it changes, from 9 to 3.
    SB.autoPlay_part({3, 2});
    EXPECT_EQ(spoken(), "effect/books/en/005_7.mp3");
    wait(1500ms);
    EXPECT_EQ(SB.autoPlayBox_now, 3);

    SB.autoPlay_reset_timer();
    EXPECT_EQ(spoken(), "");
    // Long enough for several more parts, so a timer that outlived the reset would show.
    wait(10s);
    EXPECT_EQ(SB.autoPlayBox_now, 3);
}

TEST_F(Narration, RepeatHoldsThePartAndPlaysItOnceMoreWhenItEnds) {
    SB.autoPlayBox_repeat = true;
    SB.autoPlay_part({5, 19});
    // Two rounds of 2.5 s plus 100 ms: the third playing of part 5 has just begun.
    wait(5100ms);
    EXPECT_EQ(position(speak_channel), 100ms);
    SB.autoPlayBox_repeat = false;
    // Repeat was switched off during the third playing, yet a fourth follows before part 6 gets
    // its turn.
    wait(2500ms);
    EXPECT_EQ(SB.autoPlayBox_now, 5);
    wait(2500ms);
    EXPECT_EQ(SB.autoPlayBox_now, 6);
}

TEST_F(Narration, ABadClipIsTwoSecondsOfSilence) {
    std::filesystem::remove(document("effect/books/en/005_2.mp3"));
    SB.autoPlay_part({3, 4});
    EXPECT_EQ(logged("005_2.mp3"), 1);
    // Two seconds in place of the clip and the usual pause of one make 3000 ms, so part 4 starts
    // on the next millisecond.
    wait(2999ms);
    EXPECT_EQ(SB.autoPlayBox_now, 3);
    wait(1ms);
    EXPECT_EQ(spoken(), "effect/books/en/005_3.mp3");
}

TEST_F(Narration, QuizSpeechIsOneClip) {
    SB.quizTitleSay();
    EXPECT_EQ(spoken(), "effect/books/en/005_1.mp3");
    SB.quizQuestionSay(2);
    // Library entry {1, 5} gives a0105, and question 2 gives 20; the choice below, 1 and 3, gives
    // 13.
    EXPECT_EQ(spoken(), "effect/quizes/a0105_en_20.mp3");
    SB.quizChooseSay(1, 3);
    context.sounds.click_sound();
    EXPECT_EQ(spoken(), "effect/quizes/a0105_en_13.mp3");
    wait(2500ms);
    // Three clips were started but one run ended, since the first two were replaced before they
    // were over.
    EXPECT_EQ(std::tuple(spoken(), runsEnded, SB.autoPlayBox_order), std::tuple("", 1, 3));
}

TEST_F(Narration, APageReadsItselfAndThenTurnsOnlyInAutomaticReading) {
    std::string happened;
    // With six pages, automatic reading turns from page 4 but ends on page 5.
    book.allPage = 6;
    book.autoTurn = [&] { happened += "turn "; };
    book.ui.close_cont = [&] { happened += "end "; };
    SB.commonSounds = {"effect/books/ko/005_9.mp3"};
    for (const auto& [style, page] :
         {std::pair{ReadStyle::to, 4}, {ReadStyle::automatic, 4}, {ReadStyle::automatic, 5}}) {
        book.readStyle = style;
        book.curPage = page;
        SB.autoPlayBox_order = 1;
        SB.autoPlayBox(2);
        EXPECT_EQ(spoken(), "effect/books/ko/005_9.mp3");
        // The first 2.5 s cover the clip and its pause, and the rest leaves time for the page to
        // turn.
        wait(2500ms + 3000ms);
    }
    EXPECT_EQ(happened, "turn end ");
    EXPECT_EQ(runsEnded, 3);
}

TEST_F(Narration, ExtraClipsStandInUntilTheyAreStopped) {
    // The clip's path holds this name, then page, language and part, hence
    // effect/tale/p7_ko_2.mp3.
    book.getNowPath = "tale";
    writeWav({"effect/tale/p7_ko_2.mp3", Folder::documents}, 500ms);
    SB.autoPlay_part_anotherSound_play({2, 2}, 7, Language::ko);
    EXPECT_EQ(spoken(), "effect/tale/p7_ko_2.mp3");
    SB.autoPlay_part_anotherSound_stop();
    SB.autoPlay_part({2, 2});
    EXPECT_EQ(spoken(), "effect/books/en/005_1.mp3");
}

TEST_F(Narration, TappedLinesKeepHalfASecondApart) {
    int held = 0;
    const auto say = [&](int line) { SB.sound_basket_use(line, [&] { ++held; }); };
    SB.commonSounds = {"effect/books/common/intro.mp3", "effect/sound/good.mp3"};
    say(3);
    EXPECT_EQ(logged("sound_basket_use : it has no sound."), 1);
    say(1);
    wait(300ms);
    say(2);
    EXPECT_EQ(logged("basket_pastTime is not enough"), 1);
    EXPECT_EQ(spoken(), "effect/books/common/intro.mp3");

    wait(200ms);
    say(2);
    EXPECT_EQ(spoken(), "effect/sound/good.mp3");
    wait(SB.sound_basket_length());
    EXPECT_EQ(held, 1);
    wait(5s);
    EXPECT_EQ(held, 1);
}

TEST_F(Narration, TheRecorderResetListsWhatWasBeingRecorded) {
    book.curPage = 4;
    book.recordAvailHowmany = 3;
    book.ui.recorderStripShows = true;
    book.ui.btn_rec_cont = [&] { book.ui.recorderStripShows = false; };
    for (int number = 1; number <= 3; ++number)
        book.ui.recin_g.emplace_back(stage.add<Rect>(Frame{}))->attach<SlotRecording>().child_num = number;
    auto& recording = book.ui.recin_g[1]->attach<SlotRecording>().r;
    recording = engine.recorder.start({"t_4_2.wav", Folder::documents});
    // Set after the recording began, so the language stored is the one in force at the reset.
    context.settings.put(setting::voice, Language::ko);

    context.recordings.rec_play_reset();
    EXPECT_FALSE(recording.isRecording() || book.ui.recorderStripShows);
    // Page 4 gives the key t_4, and the second of three slots gets 3, the number for Korean.
    EXPECT_EQ(savedSettings()["tapes"].dump(), R"({"t_4":[0,3,0]})");
}

TEST(Recordings, AreAiffOnIosAndInTheSimulator) {
    using enum Platform;
    for (const auto& [platform, style] :
         {std::pair{ios, ".aif"}, {simulator, ".aif"}, {android, ".wav"}, {desktop, ".wav"}}) {
        const tests::TestShell shell({.platform = platform});
        EXPECT_EQ(shell.context.recordings.recordFileStyle, style);
        // The bool is compared as a count: one line on desktop, none on the other platforms.
        EXPECT_EQ(shell.logged("Unknown OS Linux"), platform == desktop);
    }
}

} // namespace
} // namespace tolvank
