/*
 * Builds the page for the current book and runs it until it is left. Construction marks the book
 * as watched, plays the entry animation and starts narration and pictures; after that a 20 ms
 * timer reads the sequencer's current part and brings subtitles, controls and panel into line with
 * it. Member initializers use earlier members, so declaration order matters. The main and quiz
 * buttons go through one path that blocks input, stops and saves, and then navigates once the
 * closing overlay is done.
 */
#include "codes/code_2/code_2.h"

namespace app {

ReaderScreen::ReaderScreen(Page& shown, ReaderItems& items)
    : Screen(shown), items_(items),
      controls_(context, items, playback_,
                {.g_ui = g_ui,
                 .g_ui_touch = g_ui_touch,
                 .g_ui_full = g_ui_full,
                 .g_ui_touch_2 = g_ui_touch_2,
                 .g_full_item = g_full_item,
                 .naration_g = naration_g},
                {.go_main = [this] { leave(pageName::main, true); },
                 .go_quiz = [this] { leave(pageName::quiz, false); },
                 .home = [this] { context.back.app_leave_toMain(); },
                 .enabled = [this] { return enabled(); }},
                [this] {
                    // This runs while `controls_` is still being constructed. Both optionals are
                    // declared before it, so they already exist, empty, and can be filled here.
                    panel_.emplace(context, book_, playback_, g_ui, items_.btn_record, [this] { return enabled(); });
                    chooser_.emplace(context, g_ui, LanChoose::inReader, settings.voice,
                                     LanChoose::Callbacks{.restartNarration =
                                                              [this] {
                                                                  playback_.naration_reset();
                                                                  playback_.study_resume();
                                                              },
                                                          .enabled = [this] { return enabled(); }});
                }) {
    auto history = settings.history_data;
    history[book_].watched = true;
    context.settings.put(setting::history_data, history);

    SB.autoPlayBox_repeat = false;
    g_zoomIn->isVisible = false;
    controls_.stage_ready();
    panel_->stage_ready();
    timerStash.every("watchingInID", 20ms, [this] { watching(); });
    playback_.naration_play();
    panel_->start();
    playback_.startPictures(controls_.studyFrame(), controls_.fullFrame());
}

Ref<Group> ReaderScreen::makeNarationArea() {
    g_items->insert(items_.background);
    auto area = named("naration_g", g_items->add<Group>());
    area->insert(items_.naration_back);
    TBT.ready(area);
    g_items->insert(items_.curtain_left);
    g_items->insert(items_.curtain_right);
    return area;
}

textData::BookText ReaderScreen::readText() const {
    // Called from the initializer of `playback_`, so it may use only members declared earlier,
    // such as `book_`. Text that can't be read becomes a single default cue instead of an empty
    // list.
    if (auto text = textData::readBookText(context.engine.files, context.log, book_))
        return std::move(*text);
    return {.cues = {textData::Cue{}}};
}

void ReaderScreen::watching() {
    rows_.naration_check(playback_.text(), playback_.now());
    controls_.navi_check();
    controls_.indicate_check();
    controls_.play_check();
    panel_->recordTime_check();
    // Comes last, so a `toStart` set here reaches the play buttons at the next tick, 20 ms later.
    playback_.endCheck();
}

void ReaderScreen::before_leave() {
    playback_.leave();
    context.settings.put(setting::naration_up, rows_.languages()[0]);
    context.settings.put(setting::naration_down, rows_.languages()[1]);
    panel_->stopAll();
    panel_->getRecordData_in();
}

void ReaderScreen::leave(int page, bool backAsksToExit) {
    // Set first, so that `enabled()` refuses touches while the overlay closes.
    leaving_ = true;
    before_leave();
    // The sequencer is shared through the context and the constructor doesn't set its part, so the
    // next visit starts from what is left here.
    SB.autoPlayBox_order = 1;
    SB.autoPlayBox_now = 1;
    overlay_.stage_close([this, page, backAsksToExit] {
        if (backAsksToExit)
            context.navigation.backAsksToExit();
        context.navigation.cleanGo(page);
    });
}

/// Whatever the road, also when the window closes: nothing of the reader plays on, and a recording that was running
/// is listed on the next visit.
void ReaderScreen::clean() {
    SB.autoPlay_reset_timer();
    SB.autoPlayBox_repeat = false;
    panel_->stopAll();
    panel_->getRecordData_in();
}

} // namespace app
