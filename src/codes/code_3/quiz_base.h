// What both forms of the quiz share: the three questions of the current book with their choices, the spoken texts,
// the alert, the score and the ways out. Each form adds its own result board.
#pragma once

#include "engine/display/text.h"
#include "layouts/page_3.h"
#include "tolvankBase/services/lan_choose.h"
#include "tolvankBase/services/scene_overlay.h"
#include "tolvankBase/services/screen.h"

namespace app {

/// Where the two forms differ outside their result boards.
struct QuizLook {
    Frame alert;       ///< The alert's board; its text has the same centre.
    Point good_ment;   ///< The centre of the result message.
    float coverAlpha;  ///< Of the black cover behind the result.
    bool coverShrinks; ///< Whether the cover, the title and the question shrink while pressed.
    bool hasHome;      ///< Never on iOS.
    Point btn_back;
    Size checkMark;
    Point checkMarkOffset; ///< From the centre of the chosen circle.
    bool checkMarkOnTop;   ///< Above the rows; otherwise under the circles, with the submit button.
    bool writesHistory;    ///< Notes in the settings that the book's quiz was opened.
};

class QuizBase : public Screen {
public:
    static constexpr int questionCount = 3;
    static constexpr int rowCount = 4;

protected:
    /// Builds everything but the result board, which the form then puts into `good_set`, and the contents of
    /// `g_submit`. It opens on question 1, with the chooser closed and the result hidden.
    QuizBase(Page& shown, QuizStageItems& items, const QuizLook& look);

    /// Puts the message on top of the board, and wires its ways out.
    void finishBoard(const Ref<>& good_replay, const Ref<>& good_video, const Ref<>& good_main);

    /// Shows the board for that score, 0 to 3.
    virtual void good_pop(int score) = 0;
    /// `good_sound`, or for a score of 0 `poor_sound`, after that long.
    void soundOfScore(int score, Milliseconds after);
    /// Whether a way out has been taken, so that the page is closing.
    bool leaving() const { return overlay_.closing(); }

    const QuizLook look_;
    QuizStageItems& items_;
    const int book_ = context.library.current.book_check();
    const Language thisLan = settings.voice;

    Ref<Group> g_emitter = layer("emitter");
    Ref<Group> g_items = layer("items");
    Ref<Group> g_quiz = layer("quiz");
    Ref<Group> g_pageCurl = layer("pageCurl");
    Ref<Group> g_ui = layer("ui");
    Ref<Group> g_good = layer("good");
    Ref<Group> g_textBox = layer("textBox");
    Ref<Group> g_loading = layer("loading");

    Ref<> good_backCover;
    Ref<Group> good_set;
    Ref<Group> good_ment_g;
    Ref<Text> good_ment;
    Ref<Group> g_submit;

private:
    enum class Way { prev, next, submit };

    struct Row {
        Ref<> outs;
        Ref<Text> pickers;
        Ref<> marks;
    };

    void makeAlert();
    void makeTexts();
    void makeRows();
    void makeButton(const Ref<>& object, bool shrinks, ReleaseSound sound, TouchAction action);
    void stack();

    void alert_show();
    void say_reset();
    void mark_this(int row);
    void arrow_cont(Way way);
    void change_quiz();
    void check_answers();

    void go_home();
    void go_main();
    void go_video();
    void go_replay();
    void go_reLoad();
    /// Closes the page and then runs `then`; a second way out while it closes is ignored.
    void leave(std::function<void()> then);

    textData::QuizQuestion question(int number) const;

    std::array<int, questionCount> answers_pick{};
    int quiz_now = 1;
    Ref<Group> alert_g;
    Ref<> home;
    Ref<> btn_back;
    Ref<Text> quiz_title;
    Ref<Text> quiz_question;
    std::array<Row, rowCount> rows_;
    Ref<> in;
    std::optional<LanChoose> chooser_;
    SceneOverlay overlay_{context, g_loading};
};

} // namespace app
