/*
 * Runs a quiz on one book: shows a question with its choices, notes the picks, counts the right
 * answers and hands the score to the derived screen's `good_pop`. `arrow_cont` is the one way
 * between questions; it refuses to go on without a pick, and `change_quiz` refills the texts and
 * rows. Question, row and answer numbers count from 1, and a pick of 0 means none. Most ways out
 * of the page go through `leave`, which closes it once, and buttons are dead while `leaving()`
 * holds.
 */
#include "codes/code_3/quiz_base.h"

#include "engine/display/image.h"
#include "engine/display/rect.h"
#include "textData/book_text.h"

namespace app {

namespace {

constexpr textData::PerLanguage<const char*> alert_ments{
    {"답을 선택해 주세요.", "Please select an answer.", "Vui lòng chọn một câu trả lời.", "请选择一个答案。"}};

/// By score.
constexpr textData::PerLanguage<std::array<const char*, QuizBase::questionCount + 1>> good_ments{{{
    {{"좀 더 열심히!", "다시 도전해요!", "잘 할 수 있어요!", "참 잘 했어요!"}},
    {{"Try harder!", "Try again!", "You can do it!", "Perfect!"}},
    {{"Cố gắng hơn nữa!", "Thử lại!", "Bạn có thể làm được!", "Hoàn hảo!"}},
    {{"再努力一点!", "再试一次!", "你可以的!", "太棒了!"}},
}}};

constexpr float rowTop = 310;
constexpr float rowGap = 60;
constexpr float circleX = 309;

// Rows count from 1, so row 1 stands at 310 and row 3 at 430.
float rowY(int row) {
    return rowTop + rowGap * static_cast<float>(row - 1);
}

TextStyle normalText(float size, float width = 0, Align align = Align::center) {
    return {.font = font_family.normal, .size = size, .align = align, .width = width};
}

} // namespace

QuizBase::QuizBase(Page& shown, QuizStageItems& items, const QuizLook& look)
    : Screen(shown), look_(look), items_(items) {
    context.SB.autoPlayBox_repeat = false; // Each tap speaks its clip once, whatever the reader was left in.

    good_backCover = named("good_backCover", g_good->add<Rect>(wholeScreen, Color{0, 0, 0, look.coverAlpha}));
    // The cover is a button with an empty action, so a tap beside the result board leads nowhere.
    makeButton(good_backCover, look.coverShrinks, ReleaseSound::click, Buttons::blankFunc);
    good_set = named("good_set", g_good->add<Group>());
    good_ment_g = named("good_ment_g", good_set->add<Group>());
    good_ment_g->anchorChildren = true;
    good_ment_g->moveTo(look.good_ment);
    good_ment = named("good_ment", good_ment_g->add<Text>("", look.good_ment, normalText(30, 0.7f * W), black));

    chooser_.emplace(
        context, g_ui, LanChoose::inQuiz, thisLan,
        LanChoose::Callbacks{.go_reLoad = [this] { go_reLoad(); }, .enabled = [this] { return !leaving(); }});
    // There is no home button on iOS, whatever the look asks for.
    if (look.hasHome && context.engine.device.platform != Platform::ios) {
        home = named("home", g_ui->add<Image>("imgAdd/main/home.png", Frame{173, 62, 74, 72}));
        makeButton(home, true, ReleaseSound::back, [this] { go_home(); });
    }
    btn_back =
        named("btn_back", g_ui->add<Image>("imgAdd/main/back.png", Frame{look.btn_back.x, look.btn_back.y, 74, 72}));
    makeButton(btn_back, true, ReleaseSound::back, [this] { go_main(); });
    makeAlert();

    if (look.writesHistory) {
        // The whole history is copied, changed for this book and put back, as it is stored as one
        // setting.
        auto history = settings.history_data;
        history[book_].quizOpened = true;
        context.settings.put(setting::history_data, history);
    }

    // The order matters: `makeRows` ends in `change_quiz`, which needs the question text and the
    // check mark from `makeTexts`, and `stack` needs the objects of both.
    makeTexts();
    makeRows();
    stack();
    g_good->alpha = 0;
}

void QuizBase::makeAlert() {
    const Point centre{look_.alert.x, look_.alert.y};
    alert_g = named("alert_g", g_ui->add<Group>());
    named("alert", alert_g->add<Image>(std::string(imgDir) + "p3_good_board.png", look_.alert));
    named("alert_ment", alert_g->add<Text>(alert_ments[thisLan], centre, normalText(25), black));
    // The rest state is taken in full view at the final height. The alert then waits 10 lower and
    // transparent, and `alert_show` brings it back to that state.
    TBT.ready(alert_g);
    alert_g->y += 10;
    alert_g->alpha = 0;
}

void QuizBase::makeTexts() {
    std::string title;
    // Without a readable book text the title stays empty and the quiz still works.
    if (const auto text = textData::readBookText(context.engine.files, context.log, book_))
        title = text->title(thisLan);
    quiz_title =
        named("quiz_title",
              g_quiz->add<Text>(title, Point{1009, 65.5f},
                                TextStyle{.font = font_family.title, .size = 30, .align = Align::right, .width = 520},
                                black));
    quiz_question =
        named("quiz_question", g_quiz->add<Text>(question(1).text, Point{663, 214}, normalText(30, 850), black));
    makeButton(quiz_title, look_.coverShrinks, ReleaseSound::click, [this] { context.SB.quizTitleSay(); });
    // `quiz_now` is read at the time of the tap, so one button serves every question.
    makeButton(quiz_question, look_.coverShrinks, ReleaseSound::click,
               [this] { context.SB.quizQuestionSay(quiz_now); });

    in = named("in", g_quiz->add<Image>("imgAdd/quiz/quiz_choose_in.png",
                                        Frame{circleX, rowTop, look_.checkMark.width, look_.checkMark.height}));
    in->isVisible = false;
    g_submit = named("g_submit", g_quiz->add<Group>());
    g_submit->anchorChildren = true;
    g_submit->isVisible = false;
    makeButton(g_submit, true, ReleaseSound::click, [this] { arrow_cont(Way::submit); });
    makeButton(items_.btn_prev, true, ReleaseSound::click, [this] { arrow_cont(Way::prev); });
    makeButton(items_.btn_next, true, ReleaseSound::click, [this] { arrow_cont(Way::next); });
    items_.btn_prev->isVisible = false;
}

void QuizBase::makeRows() {
    for (int row = 1; row <= rowCount; ++row) {
        const float y = rowY(row);
        Row& made = rows_[row - 1];
        made.outs = named(fmt::format("outs_{}", row),
                          g_quiz->add<Image>("imgAdd/quiz/quiz_choose_out.png", Frame{circleX, y, 41, 41}));
        made.pickers = named(fmt::format("pickers_{}", row),
                             g_quiz->add<Text>("", Point{678, y}, normalText(25, 660, Align::left), black));
        // The row's touch area: transparent, and wide enough to cover both the circle and the
        // text. `change_quiz` decides whether it takes touches.
        made.marks = named(fmt::format("marks_{}", row), g_quiz->add<Rect>(Frame{655, y, 730, 50}));
        made.marks->alpha = 0;
        makeButton(made.marks, false, ReleaseSound::click, [this, row] { mark_this(row); });
    }
    change_quiz();
}

// The shared button set-up. `leaving()` is asked again at each check, so every button made here
// goes dead as soon as the page begins to close.
void QuizBase::makeButton(const Ref<>& object, bool shrinks, ReleaseSound sound, TouchAction action) {
    context.buttons.make(
        object, {.touch_act = std::move(action), .uiTouchAway = !shrinks, .soundClickName = sound, .enabled = [this] {
                     return !leaving();
                 }});
}

/// The check mark lies under the circles or above the rows, and the submit button with it.
void QuizBase::stack() {
    // Inserting the objects again in this order sets which lies over which. With the mark below,
    // the order is mark, submit, question, title, rows; with it on top, it is title, question,
    // rows, mark, submit.
    std::vector<Ref<>> order{quiz_question, quiz_title};
    if (look_.checkMarkOnTop)
        std::swap(order[0], order[1]);
    else
        order.insert(order.begin(), {in, g_submit});
    for (const Row& row : rows_)
        order.insert(order.end(), {row.outs, row.pickers, row.marks});
    if (look_.checkMarkOnTop)
        order.insert(order.end(), {in, g_submit});
    for (const auto& object : order)
        g_quiz->insert(object);
}

void QuizBase::finishBoard(const Ref<>& good_replay, const Ref<>& good_video, const Ref<>& good_main) {
    // The group was the first child of `good_set`. Inserting it again puts it last, above the
    // board's pictures, so this has to be called after the derived screen has added them.
    good_set->insert(good_ment_g);
    makeButton(good_replay, true, ReleaseSound::back, [this] { go_replay(); });
    makeButton(good_video, true, ReleaseSound::back, [this] { go_video(); });
    makeButton(good_main, true, ReleaseSound::back, [this] { go_main(); });
}

void QuizBase::soundOfScore(int score, Milliseconds after) {
    // The timer holds only the sounds and the score, not the screen. A score of 0 gives the poor
    // sound, and any other the good one.
    timerStash.after("poorGoodID", after,
                     [&sounds = context.sounds, score] { score > 0 ? sounds.good_sound() : sounds.poor_sound(); });
}

textData::QuizQuestion QuizBase::question(int number) const {
    return context.library.quiz.question(book_, number, thisLan);
}

/// Up, hold, and down again; a new alert starts from where the last one stands.
void QuizBase::alert_show() {
    // The same 10 below the rest place at which `makeAlert` left it.
    const float below = TBT.first(alert_g).y + 10;
    TBT.move(alert_g, {{.t = 500ms, .e = Ease::outQuad},
                       {.t = 1000ms, .e = Ease::outQuad, .d = 500ms},
                       {.t = 500ms, .y = below, .a = 0, .e = Ease::inBack, .d = 1500ms}});
}

void QuizBase::say_reset() {
    context.SB.rewind();
}

// Speaks the choice, moves the one check mark to its row and notes the pick; a later tap on
// another row replaces it.
void QuizBase::mark_this(int row) {
    context.SB.quizChooseSay(quiz_now, row);
    in->moveTo(Point{circleX, rowY(row)} + look_.checkMarkOffset);
    in->isVisible = true;
    answers_pick[quiz_now - 1] = row;
}

void QuizBase::arrow_cont(Way way) {
    // Going back needs no pick, but going on or submitting does.
    if (way != Way::prev && answers_pick[quiz_now - 1] == 0)
        return alert_show();
    context.SB.rewind();
    if (way == Way::submit)
        return check_answers();
    quiz_now += way == Way::prev ? -1 : 1;
    // These buttons keep `quiz_now` in range: there is no way back from the first question and no
    // next on the last, where the submit button shows instead.
    items_.btn_prev->isVisible = quiz_now > 1;
    items_.btn_next->isVisible = quiz_now < questionCount;
    g_submit->isVisible = quiz_now == questionCount;
    change_quiz();
}

/// The question shown never keeps an earlier answer.
void QuizBase::change_quiz() {
    // A question that is gone back to must be answered anew, and so must those after it, as each
    // is cleared when it is shown. So at a submit every question has a pick.
    answers_pick[quiz_now - 1] = 0;
    in->isVisible = false;
    const auto shown = question(quiz_now);
    quiz_question->text = shown.text;
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        // Rows without a choice lose their circle, text and touch area, so a pick always stands
        // for a choice on show.
        const bool used = row < shown.choices.size();
        rows_[row].outs->isVisible = used;
        rows_[row].marks->isHitTestable = used;
        rows_[row].pickers->text = used ? shown.choices[row] : "";
    }
}

void QuizBase::check_answers() {
    int score = 0;
    // Each right pick adds 1, so the score runs from 0 to `questionCount` and fits the index of
    // `good_ments`. Picks 2, 1, 3 against answers 2, 3, 3 give 2, which is "You can do it!" in
    // English.
    for (int number = 1; number <= questionCount; ++number)
        score += answers_pick[number - 1] == question(number).answer;
    context.log("quiz score : {}", score);
    good_ment->text = good_ments[thisLan][score];
    good_pop(score);
}

// Does not pass through `leave`: the speech is reset and the back service takes over.
void QuizBase::go_home() {
    say_reset();
    context.back.app_leave_toMain();
}

void QuizBase::go_main() {
    // Holds the navigation and not the screen, so the step after closing does not rely on this
    // object.
    leave([&navigation = context.navigation] {
        navigation.backAsksToExit();
        navigation.cleanGo(pageName::main);
    });
}

void QuizBase::go_video() {
    leave([&navigation = context.navigation] { navigation.goAlone(pageName::video); });
}

void QuizBase::go_replay() {
    leave([this] { go_reLoad(); });
}

// The page to load again is named before the switch. The language chooser calls this directly,
// while `go_replay` closes the page first.
void QuizBase::go_reLoad() {
    context.navigation.reLoadPage = pageName::quiz;
    context.navigation.cleanGo(pageName::reLoad);
}

void QuizBase::leave(std::function<void()> then) {
    // A second request during the closing is dropped, so `then` of the first one stands.
    if (leaving())
        return context.log("the quiz is already closing");
    say_reset();
    overlay_.stage_close(std::move(then));
}

} // namespace app
