/*
 * Plays the quiz page by tapping named widgets, then reads the result from the widgets, the mixer
 * channels, the saved settings and the scene name. openQuiz chooses the book and the language and
 * opens the page; the helpers for questions and clips look up that same book, so they agree with
 * the screen once it has run. Expected questions and choices come from the library's content, so a
 * change of content does not break the tests. Delays are checked from both sides, with one wait
 * just short of the moment and a second that reaches it. The tests at the end run the same fixture
 * against an older page put under the same page name.
 */
#include "app/page_frame.h"
#include "codes/code_3_backUp/code_3_backUp.h"
#include "tests/support/app/test_app.h"
#include "textData/book_text.h"
#include "textData/file_names.h"

#include <nlohmann/json.hpp>

namespace app {
namespace {

using textData::quizClipFile;

struct Quiz : testing::Test, tests::TestApp {
    /// Opens the quiz of that book as the shelf does, with the content present.
    void openQuiz(int number, Language voice = Language::en) {
        // Stored first, because question() and clip() read it for every later expectation.
        book = number;
        // The insert succeeds only the first time a book is opened, so a test that opens one book
        // in a loop installs it once and keeps any later change to its files.
        if (installed_.insert(book).second)
            installBook(book);
        // The language has to be in the settings before the page is opened; a test that wants
        // another one passes it here.
        context.settings.put(setting::voice, voice);
        open(pageName::quiz, book);
        wait(800ms);
    }

    textData::QuizQuestion question(int number, Language voice = Language::en) const {
        return context.library.quiz.question(book, number, voice);
    }
    // Choice 0 is the clip of the question itself, and 1 upwards are the clips of its choices. The
    // language is fixed to English, whatever language the page was opened in.
    std::string clip(int number, int choice) const {
        return quizClipFile(context.library.quiz.audioCode(book), Language::en, number, choice);
    }
    // Counts the answer rows that exist by looking for outs_1 to outs_4.
    int shownRows() const {
        int rows = 0;
        for (int row = 1; row <= 4; ++row)
            rows += static_cast<bool>(find(fmt::format("outs_{}", row)));
        return rows;
    }

    /// A right or a wrong answer to each question, then submit.
    void answerAll(std::array<bool, 3> right) {
        for (int number = 1; number <= 3; ++number) {
            const auto asked = question(number);
            // Rows count from 1. The wrong row is the one after the right one, wrapping round:
            // with 4 choices, answer 2 gives 2 % 4 + 1 = 3 and answer 4 gives 4 % 4 + 1 = 1. It
            // differs from the answer as long as there are at least two choices.
            const int row = right[number - 1] ? asked.answer : asked.answer % std::ssize(asked.choices) + 1;
            tap(fmt::format("marks_{}", row));
            // The third question has the submit button in place of the next button.
            tap(number < 3 ? "btn_next" : "g_submit");
        }
    }

    int book = 1;

private:
    // Books already installed in this test; openQuiz is its only user.
    std::set<int> installed_;
};

TEST_F(Quiz, OpensOnTheFirstQuestionWithItsChoicesAndSaysNothing) {
    // One book for each number of choices a question can show here: two, three and four.
    const struct {
        int book;
        int rows;
    } cases[] = {{69, 2}, {15, 3}, {1, 4}};
    for (const auto& [number, rows] : cases) {
        openQuiz(number);
        EXPECT_EQ(shownRows(), rows) << number;
        EXPECT_EQ(text("quiz_question"), question(1).text);
        // The last choice must stand in the last row, which also shows that the rows are filled
        // from the top.
        EXPECT_EQ(text(fmt::format("pickers_{}", rows)), question(1).choices.back());
        // With fewer than four choices the fourth row is absent and its text reads as empty.
        EXPECT_EQ(text("pickers_4"), rows < 4 ? "" : question(1).choices[3]);
        EXPECT_FALSE(find("in") || find("btn_prev") || find("g_submit"));
        EXPECT_TRUE(find("btn_next") && find("home") && find("btn_back"));
        EXPECT_EQ(playing(speak_channel), "");
        // The history has one entry per book, counted from 0, so book 69 is read at index 68.
        // Opening the quiz sets the second value of the entry and leaves the first alone.
        EXPECT_TRUE(savedSettings()["history_data"][number - 1][1] == 1);
        EXPECT_FALSE(savedSettings()["history_data"][number - 1][0] == 1);
    }
    openQuiz(1, Language::ko);
    EXPECT_EQ(text("quiz_question"), question(1, Language::ko).text);
    EXPECT_EQ(text("quiz_title"), textData::readBookText(engine.files, log, 1)->title(Language::ko));
}

TEST_F(Quiz, AQuestionWithoutAnAnswerShowsTheAlertAndStays) {
    openQuiz(1);
    tap("btn_next");
    wait(500ms);
    EXPECT_EQ(text("alert_ment"), "Please select an answer.");
    EXPECT_EQ(find("alert_g")->alpha, 1);
    // The second tap comes while the alert is up and starts its two seconds anew: 1999 ms later,
    // 2499 ms after the first tap, it is still there, and one millisecond more removes it.
    tap("btn_next");
    wait(1999ms);
    EXPECT_TRUE(find("alert_g"));
    wait(1ms);
    EXPECT_FALSE(find("alert_g"));
    EXPECT_EQ(text("quiz_question"), question(1).text);
}

TEST_F(Quiz, GoingBackClearsTheAnswerOfTheQuestionReturnedTo) {
    openQuiz(1);
    tap("marks_2");
    // A second mark on the same question moves the first one; the position checked next is that of
    // row 3.
    tap("marks_3");
    EXPECT_EQ(find("in")->position(), (Point{309 + 20, 430 - 22}));
    tap("btn_next");
    EXPECT_EQ(text("quiz_question"), question(2).text);
    // The mark belongs to the question, so question 2 starts without one.
    EXPECT_FALSE(find("in"));
    EXPECT_TRUE(find("btn_prev") && find("btn_next") && !find("g_submit"));
    tap("marks_1");
    tap("btn_next");
    EXPECT_TRUE(find("btn_prev") && !find("btn_next") && find("g_submit"));

    tap("btn_prev");
    EXPECT_TRUE(find("btn_prev") && find("btn_next") && !find("g_submit"));
    // Question 2 was answered with marks_1 above. The alert proves that going back dropped that
    // answer, since a kept one would have led on to question 3.
    tap("btn_next");
    wait(100ms);
    EXPECT_TRUE(find("alert_g"));
    EXPECT_EQ(text("quiz_question"), question(2).text);
    tap("btn_prev");
    EXPECT_FALSE(find("btn_prev"));
    EXPECT_EQ(text("quiz_question"), question(1).text);
}

TEST_F(Quiz, EachTapSpeaksItsOwnClipOnceAndTheArrowsStopIt) {
    openQuiz(1);
    // Set before the page is opened again, so that the quiz is entered with repeat switched on. A
    // clip must still be spoken only once.
    context.SB.autoPlayBox_repeat = true; // As the reader may leave it.
    open(pageName::quiz, book);
    wait(800ms);
    tap("quiz_question");
    EXPECT_EQ(playing(speak_channel), clip(1, 0));
    tap("marks_3");
    EXPECT_EQ(playing(speak_channel), clip(1, 3));
    // With the repeat flag on, an empty channel after 2.6 s shows that the clip ended and was not
    // started over.
    wait(1500ms + 1000ms + 100ms);
    EXPECT_EQ(playing(speak_channel), "");
    tap("quiz_title");
    EXPECT_EQ(playing(speak_channel), textData::narrationFile(book, Language::en, 1));
    // The click has a channel of its own, so it sounds together with the speech instead of cutting
    // it off.
    EXPECT_EQ(playing(24), "effect/sound/click.mp3");
    // The answer given with marks_3 still stands, so this tap moves on to question 2 rather than
    // raising the alert.
    tap("btn_next");
    EXPECT_EQ(playing(speak_channel), "");
    tap("quiz_question");
    EXPECT_EQ(playing(speak_channel), clip(2, 0));
}

TEST_F(Quiz, AMissingClipLeavesTheScreenUsable) {
    openQuiz(1);
    // Deleted after openQuiz, which installs the book's files.
    std::filesystem::remove(document(clip(1, 2)));
    tap("marks_2");
    EXPECT_EQ(playing(speak_channel), "");
    // Reaching question 2 shows that the mark was accepted although its clip could not be played.
    tap("btn_next");
    EXPECT_EQ(text("quiz_question"), question(2).text);
    tap("quiz_question");
    EXPECT_EQ(playing(speak_channel), clip(2, 0));
}

TEST_F(Quiz, TheScoreShowsItsCharacterStarsMessageAndSound) {
    const struct {
        std::array<bool, 3> right;
        int score;
        const char* message;
        int soundChannel;
    } cases[] = {{{true, true, true}, 3, "Perfect!", 25},
                 {{false, false, false}, 0, "Try harder!", 22},
                 {{true, false, true}, 2, "You can do it!", 25}};
    for (const auto& [right, score, message, soundChannel] : cases) {
        openQuiz(1);
        // Silences what earlier rounds and the opening left on the channels, so that the sound
        // checked below can only come from this result.
        engine.mixer.stopAll();
        answerAll(right);
        EXPECT_EQ(text("good_ment"), message);
        // Exactly one of the four characters may be there, the one numbered like the score.
        for (int character = 0; character <= 3; ++character)
            EXPECT_EQ(static_cast<bool>(find(fmt::format("char_star_{}", character))), character == score);
        const char* places[] = {"L", "C", "R"};
        for (int place = 0; place < 3; ++place) {
            // Stars fill from the left by the number of right answers, not by which ones were
            // right: right, wrong, right scores 2 and lights L and C, leaving R with its bad bar.
            const bool good = place < score;
            EXPECT_EQ(static_cast<bool>(find(fmt::format("star{}_good", places[place]))), good) << score;
            EXPECT_EQ(static_cast<bool>(find(fmt::format("starbar{}_bad", places[place]))), !good) << score;
        }
        // The sound starts 300 ms after the submit, not with it.
        wait(299ms);
        EXPECT_EQ(playing(soundChannel), "");
        wait(1ms);
        EXPECT_NE(playing(soundChannel), "");
    }
}

TEST_F(Quiz, DuringTheResultOnlyItsButtonsAndTheBackKeyLeadOn) {
    openQuiz(1);
    answerAll({true, true, true});
    for (const auto* name : {"quiz_question", "btn_prev", "g_submit", "marks_1", "btn_back", "choosed_lan_g", "home"}) {
        engine.mixer.stopAll();
        // Taps the place where the widget stands rather than the widget, so whatever lies on top
        // receives the touch. Under the result that must be a cover that clicks and does nothing
        // else.
        tap(locate(name));
        EXPECT_EQ(playing(24), "effect/sound/click.mp3") << name;
        wait(1s);
        EXPECT_EQ(std::pair(scene(), text("good_ment")), std::pair(std::string("page_3"), std::string("Perfect!")));
    }
    // The language list would hold lan_1 if the tap on choosed_lan_g had got through.
    EXPECT_FALSE(find("lan_1"));
    EXPECT_EQ(playing(speak_channel), "");
    back();
    EXPECT_EQ(scene(), "page_1");
}

TEST_F(Quiz, TheWaysOutCloseThePageAndLeadWhereTheySay) {
    const struct {
        const char* button;
        bool afterResult;
        const char* scene;
        bool backAsksToExit;
    } cases[] = {{"btn_back", false, "page_1", true},
                 {"good_main", true, "page_1", true},
                 {"good_video", true, "page_2", false},
                 {"good_replay", true, "page_3", false}};
    for (const auto& [button, afterResult, target, backAsksToExit] : cases) {
        openQuiz(1);
        if (afterResult)
            answerAll({true, true, true});
        // On the open quiz this starts the speech, which gives the silence expected after the way
        // out something to prove.
        tap("quiz_question");
        tap(button);
        EXPECT_EQ(playing(23), "effect/sound/back.mp3");
        EXPECT_EQ(playing(speak_channel), "");
        // Closing takes 800 ms, and the scene changes only at its end.
        wait(799ms);
        EXPECT_EQ(scene(), "page_3");
        wait(1ms + 100ms);
        EXPECT_EQ(scene(), target) << button;
        // A replay leads from page_3 to page_3, so the scene name cannot tell whether anything
        // happened. The fresh quiz is recognised by its next button, with the result and the mark
        // gone.
        if (std::string(target) == "page_3") {
            EXPECT_TRUE(find("btn_next") && !find("good_ment") && !find("in"));
        }
        back();
        EXPECT_EQ(context.pop.showing(), backAsksToExit) << button;
        EXPECT_EQ(scene(), "page_1") << button;
        // Takes the exit question down again, so that the next case does not start under it.
        context.pop.pop_hide();
    }
}

TEST_F(Quiz, HomeLeadsToTheShelfAtOnceButIsNotThereOnIos) {
    openQuiz(1);
    tap("home");
    // Checked with no wait in between: home skips the 800 ms of closing that btn_back needs.
    EXPECT_EQ(scene(), "page_1");
    back();
    EXPECT_TRUE(context.pop.showing());
    context.pop.pop_hide();

    // Set before the quiz is opened again, because the page decides on its home button when it is
    // built.
    engine.device.platform = Platform::ios;
    openQuiz(1);
    EXPECT_FALSE(find("home"));
    tap("btn_back");
    wait(800ms);
    EXPECT_EQ(scene(), "page_1");
}

TEST_F(Quiz, RepeatedWaysOutAndBackWhileClosingEndOnOneScreen) {
    openQuiz(1);
    answerAll({true, true, true});
    tap("good_video");
    wait(100ms);
    tap("good_main");
    tap("good_replay");
    wait(2s);
    EXPECT_EQ(scene(), "page_2");
    // The first way out wins. The two taps that follow during the closing must neither change the
    // target nor load page_2 a second time.
    EXPECT_EQ(logged("code _ 2 is loaded"), 1);
    back();
    EXPECT_EQ(scene(), "page_1");

    openQuiz(1);
    tap("btn_back");
    // Half way through the 800 ms of closing, when the widgets are still there to be tapped.
    wait(400ms);
    for (const auto* name : {"quiz_question", "marks_1", "btn_next", "home", "choosed_lan_g"})
        tap(name);
    EXPECT_EQ(playing(speak_channel), "");
    EXPECT_FALSE(find("lan_1"));
    // The back key does not wait for the closing to finish. The two seconds after it let the rest
    // of that closing run out, and it must not load a page again or bring up the exit question.
    back();
    EXPECT_EQ(scene(), "page_1");
    wait(2s);
    EXPECT_EQ(scene(), "page_1");
    EXPECT_FALSE(context.pop.showing());
    back();
    EXPECT_TRUE(context.pop.showing());
}

TEST_F(Quiz, ANewLanguageRebuildsTheQuizAtQuestionOneWithoutStoppingTheSpeech) {
    openQuiz(1);
    tap("marks_1");
    tap("btn_next");
    tap("quiz_question");
    tap("choosed_lan_g");
    wait(700ms);
    tap("lan_1");
    // The language change leaves the running English clip of question 2 alone, even though the
    // page is rebuilt underneath it.
    EXPECT_EQ(playing(speak_channel), clip(2, 0));
    wait(100ms);
    EXPECT_EQ(scene(), "page_3");
    EXPECT_EQ(text("quiz_question"), question(1, Language::ko).text);
    // The answer to question 1 was given before the rebuild. The alert shows that it is gone, and
    // its text that the new language is in use.
    tap("btn_next");
    wait(100ms);
    EXPECT_EQ(text("alert_ment"), "답을 선택해 주세요.");
}

/// The older form, on the page of the newer.
struct OlderQuiz : Quiz {
    // Registers the older items and screen under the quiz's page name, so openQuiz and the other
    // helpers work unchanged.
    OlderQuiz() { definePage<QuizItems_backUp, QuizScreen_backUp>(context, pageName::quiz); }
};

TEST_F(OlderQuiz, BuildsTheBoardPieceByPiece) {
    openQuiz(69);
    EXPECT_EQ(shownRows(), 2);
    EXPECT_FALSE(find("home"));
    EXPECT_FALSE(savedSettings()["history_data"][68][1] == 1);
    tap("marks_2");
    EXPECT_EQ(find("in")->position(), (Point{309, 370}));

    engine.mixer.stopAll();
    answerAll({true, true, false});
    // The result is timed from the submit: the sound at 1400 ms, the first star between 2190 and
    // 2210 ms, the second by 2310 ms.
    wait(1399ms);
    EXPECT_EQ(text("good_ment"), "You can do it!");
    EXPECT_EQ(playing(25), "");
    wait(1ms);
    EXPECT_EQ(playing(25), "effect/sound/good.mp3");
    wait(790ms);
    EXPECT_FALSE(find("good_star_1"));
    wait(20ms);
    EXPECT_TRUE(find("good_star_1") && !find("good_star_2"));
    wait(100ms);
    EXPECT_TRUE(find("good_star_2"));
    wait(2s);
    EXPECT_FALSE(find("good_star_3"));
    // Two right answers give two good stars; the third place is taken by the b form.
    EXPECT_TRUE(find("good_star_3b") && find("good_cha_1") && find("good_cha_2"));
}

TEST_F(OlderQuiz, TheResultButtonsWaitForTheirTurn) {
    openQuiz(1);
    answerAll({false, false, false});
    // The result is still being built up at 3.2 s, and touches are swallowed, each with a log line
    // and a click. By 3.7 s the replay button works.
    wait(3200ms);
    press(Point{640, 300});
    wait(100ms);
    EXPECT_FLOAT_EQ(find("good_backCover")->xScale, 0.9f);
    release();
    EXPECT_EQ(logged("this is bloking other button act"), 1);
    EXPECT_EQ(playing(24), "effect/sound/click.mp3");
    tap(Point{562, 618});
    EXPECT_EQ(logged("this is bloking other button act"), 2);
    wait(400ms);
    tap("good_replay");
    wait(900ms);
    EXPECT_EQ(scene(), "page_3");
    EXPECT_EQ(text("quiz_question"), question(1).text);
}

TEST_F(OlderQuiz, TheSecondBackgroundBlinks) {
    openQuiz(1);
    const auto blinking = stage.find("good_back_2");
    int changes = 0;
    bool shown = blinking->isVisible;
    // Samples the visibility every 10 ms for two seconds, on the one object found before the loop.
    for (int tick = 0; tick < 200; ++tick) {
        wait(10ms);
        changes += std::exchange(shown, blinking->isVisible) != shown;
    }
    EXPECT_EQ(changes, 2);
}

} // namespace
} // namespace app
