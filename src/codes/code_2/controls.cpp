/*
 * Lays out the study and full-screen controls, turns touches into playback calls, and animates the
 * change between the two modes. Both sets are built at once and share one playback, so a mode
 * change only fades and slides what exists. Touch handlers don't update the buttons themselves:
 * the polled checks derive arrows, play buttons and indicator from the playback state. A mode
 * change is a chain of timers: stop narration and move the old controls out, bring the new ones in
 * after 500 ms, and restart playback 1000 ms later.
 */
#include "codes/code_2/controls.h"

#include "engine/display/image.h"
#include "engine/display/rect.h"

namespace app {

namespace {

constexpr const char* glowFile = "imgAdd/main/btn_light.png";
constexpr Size glowSize{114, 113};
// Names no position or alpha, so a move with it takes an object back to the state it had at
// `TBT.ready`.
constexpr MoveStep outQuad{.e = Ease::outQuad};

std::string video(std::string_view file) {
    return fmt::format("imgAdd/video/{}.png", file);
}

/// Both modes draw their arrows alike.
std::string arrowFile(Way way) {
    return video(way == Way::left ? "p2_ind_l" : "p2_ind_r");
}

} // namespace

// The curtains and bars are kept as members because later mode changes move them. `repeatChanged`
// is set once the repeat buttons of both modes exist, since `repeat_blink` animates both.
Controls::Controls(SharedContext& context, ReaderItems& items, Playback& playback, const ControlLayers& layers,
                   ControlActions actions, const std::function<void()>& between)
    : context_(context), playback_(playback), layers_(layers), actions_(std::move(actions)),
      curtain_left(items.curtain_left), curtain_right(items.curtain_right), full_barL(items.full_barL),
      full_barR(items.full_barR), full_barBack(items.full_barBack) {
    makeStudy(items, between);
    makeFull(items);
    playback_.repeatChanged = [this](bool on) { repeat_blink(on); };
}

// With an empty `glows` the button gets no glow, as with the two home buttons. `enabled` is
// overwritten with the shared check, so a value set by the caller in `action` is lost.
Ref<> Controls::button(const Ref<Group>& layer, const Ref<Group>& glows, std::string_view name, const char* file,
                       Frame frame, Button action) {
    const auto made = named(std::move(name), layer->add<Image>(file, frame));
    TBT.ready(made);
    if (glows) {
        action.ui_touch = glows->add<Image>(glowFile, Frame{frame.x, frame.y, glowSize.width, glowSize.height});
        // Made transparent before `TBT.ready`, so that the glow's resting state is invisible.
        action.ui_touch->alpha = 0;
        TBT.ready(action.ui_touch);
    }
    action.enabled = actions_.enabled;
    context_.buttons.make(made, std::move(action));
    return made;
}

// `active` is captured by reference and read at each touch, so it must be a member that lives as
// long as the box. It keeps the box of the mode that isn't showing from reacting.
void Controls::pictureBox(const Ref<>& box, bool& active) {
    const auto fraction = [box](const TouchEvent& event) {
        const Box bounds = box->contentBounds();
        // Maps the finger to a share of the box's width: with bounds from 227 to 1053, a touch at
        // 433.5 gives 206.5 / 826 = 0.25. The result isn't limited here; `contBox_move` clamps the
        // part it leads to.
        return (event.position.x - bounds.left) / (bounds.right - bounds.left);
    };
    context_.buttons.make(
        box, {.touch_act = [this] { playback_.contBox_act(); },
              .touch_began = [this] { playback_.contBox_began(); },
              .touch_move = [this, fraction](const TouchEvent& event) { playback_.contBox_move(fraction(event)); },
              .uiTouchAway = true,
              .touchGapAway = true,
              .enabled = [this, &active] { return active && (!actions_.enabled || actions_.enabled()); }});
}

// The order of the calls is the order in which things are added to `g_ui`, so moving a line can
// change what lies over what. The picture box and the picture group go in first, beneath the
// controls.
void Controls::makeStudy(ReaderItems& items, const std::function<void()>& between) {
    const auto& ui = layers_.g_ui;
    const auto& glows = layers_.g_ui_touch;
    contBox_study = named("contBox_study", ui->add<Rect>(Frame{640, 292, 826, 594}, black));
    pictureBox(contBox_study, studyBoxActive_);
    images_G = named("images_G", ui->add<Group>());
    ui->insert(items.study_line);
    button(ui, glows, "btn_back", video("p2_btn_back").c_str(), {176, 248, 50, 61},
           {.touch_act = actions_.go_main, .soundClickName = ReleaseSound::back});
    button(ui, glows, "btn_quiz", video("p2_btn_quiz").c_str(), {174, 333, 53, 53}, {.touch_act = actions_.go_quiz});
    button(ui, glows, "btn_zoomIn", video("p2_btn_zoomin").c_str(), {171, 411, 52, 55},
           {.touch_act = [this] { stage_out_study(); }});
    between();
    repeats_[0] = button(ui, glows, "btn_repeat", video("p2_btn_repeat").c_str(), {1111, 332, 52, 53},
                         {.touch_act = [this] { playback_.play_repeat_cont(); },
                          .touch_began = [this] { playback_.play_repeat_began(); }});
    // The three lie almost on the same spot; `play_check` keeps just one of them visible.
    plays_[0] = {
        button(ui, glows, "btn_pause", video("p2_btn_pause").c_str(), {1111, 412, 47, 47},
               {.touch_act = [this] { playback_.study_pause(); }}),
        button(ui, glows, "btn_resume", video("p2_btn_resume").c_str(), {1113, 413, 45, 48},
               {.touch_act = [this] { playback_.study_resume(); }}),
        button(ui, glows, "btn_start", video("p2_btn_start").c_str(), {1113, 413, 47, 48},
               {.touch_act = [this] { playback_.play_toStart(); }}),
    };
    ui->insert(items.btn_record);
    button(ui, {}, "home", "imgAdd/main/home.png", {1208, 62, 74, 72}, {.touch_act = actions_.home});
    ui->insert(items.ind_txt_h);
    ui->insert(items.ind_txt_b);
    // The text is added to the knob's parent, so the knob must have been inserted into its layer
    // before this.
    indicators_[0] = {items.ind_txt_h, items.ind_txt_b, indicatorText(items.ind_txt_b, "ind_txt")};
    // Left arrows take even slots and right arrows odd ones, 0 and 1 here, 2 and 3 in full screen.
    // `navi_check` tells the direction from that parity. Touching an arrow already holds narration
    // and the picture clock; the turn itself comes with `touch_act`.
    for (const auto& [slot, name, x] : {std::tuple{0, "ind_l", 168.f}, {1, "ind_r", 1115.f}}) {
        const Way way = slot == 0 ? Way::left : Way::right;
        arrows_[static_cast<std::size_t>(slot)] = button(ui, glows, name, arrowFile(way).c_str(), {x, 536, 51, 44},
                                                         {.touch_act = [this, way] { playback_.playTurn_navi(way); },
                                                          .touch_began = [this] { playback_.video_hold(); }});
    }
}

// The side bars go into a layer of their own, because they slide while the controls in `g_ui_full`
// fade. The bottom bar lies among the controls and does both.
void Controls::makeFull(ReaderItems& items) {
    layers_.g_full_item->insert(full_barL);
    layers_.g_full_item->insert(full_barR);
    const auto& ui = layers_.g_ui_full;
    const auto& glows = layers_.g_ui_touch_2;
    contBox_2_study = named("contBox_2_study", ui->add<Rect>(Frame{640, 371, 1104, 737 * 1.5f}, black));
    pictureBox(contBox_2_study, fullBoxActive_);
    images_2_G = named("images_2_G", ui->add<Group>());
    button(ui, glows, "btn_2_back", video("p2_btn_back").c_str(), {48.5f, 128.5f, 53, 62},
           {.touch_act = actions_.go_main, .soundClickName = ReleaseSound::back});
    button(ui, glows, "btn_2_quiz", video("p2_btn_quiz").c_str(), {43.5f, 220, 53, 53},
           {.touch_act = actions_.go_quiz});
    button(ui, glows, "btn_2_zoomOut", video("p2_btn_zoomOut").c_str(), {41, 307, 52, 43},
           {.touch_act = [this] { stage_out_full(); }});
    const auto home_2 =
        button(ui, {}, "home_2", "imgAdd/main/home.png", {1236, 120, 74, 72}, {.touch_act = actions_.home});
    home_2->isVisible = context_.engine.device.platform != Platform::ios;
    repeats_[1] = button(ui, glows, "btn_2_repeat", video("p2_btn_repeat").c_str(), {1236, 220, 52, 53},
                         {.touch_act = [this] { playback_.play_repeat_cont(); },
                          .touch_began = [this] { playback_.play_repeat_began(); }});
    plays_[1].pause = button(ui, glows, "btn_2_pause", video("p2_btn_pause").c_str(), {1236.5f, 307.5f, 47, 47},
                             {.touch_act = [this] { playback_.study_pause(); }});
    plays_[1].resume = button(ui, glows, "btn_2_resume", video("p2_btn_resume").c_str(), {1236.5f, 307.5f, 45, 48},
                              {.touch_act = [this] { playback_.study_resume(); }});
    plays_[1].start = button(ui, glows, "btn_2_start", video("p2_btn_start").c_str(), {1236.5f, 307.5f, 47, 48},
                             {.touch_act = [this] { playback_.play_toStart(); }});
    ui->insert(full_barBack);
    ui->insert(items.full_bar);
    // Here the sliding bottom bar is the track and `full_bar` the knob, so `indicate_check` can
    // treat both modes alike.
    indicators_[1] = {full_barBack, items.full_bar, indicatorText(items.full_bar, "ind_2_txt")};
    for (const auto& [slot, name, x] : {std::tuple{2, "ind_2_l", 42.5f}, {3, "ind_2_r", 1236.5f}}) {
        const Way way = slot == 2 ? Way::left : Way::right;
        arrows_[static_cast<std::size_t>(slot)] = button(ui, glows, name, arrowFile(way).c_str(), {x, 582.5f, 51, 44},
                                                         {.touch_act = [this, way] { playback_.playTurn_navi(way); },
                                                          .touch_began = [this] { playback_.video_hold(); }});
    }
}

Ref<Text> Controls::indicatorText(const Ref<>& knob, std::string_view name) const {
    const TextStyle style{.font = font_family.normal, .size = 18, .align = Align::center, .width = knob->size().width};
    return named(std::move(name), knob->parent()->add<Text>("", knob->position(), style, white));
}

// Assumes the page opens in study mode: the study controls come in, while the full-screen ones are
// made transparent and their bars are put outside their places until the first mode change.
void Controls::stage_ready() {
    plays_[0].pause->isVisible = false;
    for (const auto& [curtain, outward] : {std::pair{curtain_left, -300.f}, {curtain_right, 300.f}}) {
        // The resting place has to be recorded before the shift. The move names no x, so it slides
        // the curtain back to that place; with the two lines swapped it would stay 300 off.
        TBT.ready(curtain);
        curtain->x += outward;
        TBT.move(curtain, {{.t = 500ms, .e = Ease::outQuad}});
    }
    startBlinking("resume_blink", plays_[0].resume);
    startBlinking("resume_2_blink", plays_[1].resume);
    startBlinking("start_blink", plays_[0].start);

    layers_.g_ui->alpha = 0;
    TBT.move(layers_.g_ui, {{.e = Ease::outQuad, .d = 600ms}});
    layers_.g_ui_full->alpha = 0;
    for (const auto& [bar, shift] : {std::pair{full_barL, Point{-88, 0}},
                                     {full_barR, {88, 0}},
                                     {full_barBack, {0, full_barBack->size().height}}}) {
        TBT.ready(bar);
        bar->moveTo(bar->position() + shift);
    }
}

// One full blink: 1000 ms up to the resting alpha, then 500 ms down to 0.1, delayed by the length
// of the first step. Together that is the 1500 ms at which the callers repeat it, so changing a
// duration here means changing their period too.
void Controls::blink(const Ref<>& object) const {
    TBT.move(object, {{.t = 1000ms, .e = Ease::outQuad}, {.t = 500ms, .a = 0.1f, .e = Ease::outQuad, .d = 1000ms}});
}

// Waits 1000 ms, blinks once, and then repeats under a second timer name, so that the two timers
// don't share a key. Blinking changes alpha and `play_check` changes `isVisible`, so it can go on
// while the button is hidden.
void Controls::startBlinking(const std::string& name, const Ref<>& object) {
    context_.timerStash.after(name + "ID", 1000ms, [this, name, object] {
        blink(object);
        context_.timerStash.every(name + "InID", 1500ms, [this, object] { blink(object); });
    });
}

void Controls::repeat_blink(bool on) {
    auto& stash = context_.timerStash;
    if (!on) {
        // The timer is paused, not cancelled, so the next start finds it pending and resumes it
        // instead of making another. The move then brings both buttons back to their resting
        // alpha; without it they could stay at the 0.1 where a blink ends.
        stash.pause("repeat_blinkInID");
        for (const auto& repeat : repeats_)
            TBT.move(repeat, {{.t = 500ms, .e = Ease::outQuad, .d = 1000ms}});
    } else if (stash.pending("repeat_blinkInID")) {
        stash.resume("repeat_blinkInID");
    } else {
        const auto both = [this] {
            for (const auto& repeat : repeats_)
                blink(repeat);
        };
        both();
        stash.every("repeat_blinkInID", 1500ms, both);
    }
}

// The left arrow is hidden up to part 2, so it never leads back to part 1, and the right one is
// hidden at the last part. With 12 parts, part 2 shows only right, part 7 both, and part 12 only
// left.
void Controls::navi_check() {
    const int now = playback_.now();
    const int last = playback_.partCount();
    for (std::size_t arrow = 0; arrow < arrows_.size(); ++arrow) {
        const bool left = arrow % 2 == 0;
        arrows_[arrow]->isVisible = now <= 2 ? !left : now == last ? left : true;
    }
}

// Derives all three buttons from `pause` at every tick, so code that changes the state need not
// touch the buttons of either mode.
void Controls::play_check() {
    for (const PlayButtons& buttons : plays_) {
        buttons.pause->isVisible = playback_.pause == PlayState::play;
        buttons.resume->isVisible = playback_.pause == PlayState::pause;
        buttons.start->isVisible = playback_.pause == PlayState::toStart;
    }
}

void Controls::indicate_check() {
    const int now = playback_.now();
    const int parts = playback_.partCount();
    for (const Indicator& indicator : indicators_)
        indicator.text->text = fmt::format("{} / {}", now, parts);
    // The knobs move only when the part changes. The stored number starts at 0, so part 1 already
    // counts as a change and the first placement isn't skipped.
    if (now == indicate_checkNum)
        return;
    indicate_checkNum = now;
    for (const Indicator& indicator : indicators_) {
        const float trackWidth = indicator.track->size().width;
        const float knobWidth = indicator.knob->size().width;
        // `startX` puts the knob's left edge on the track's left edge, x being the centre. With a
        // track 305 wide at 640, a knob of 100 and 10 parts, `startX` is 537.5 and `step` is (305
        // - 100 - 5) / 10 = 20. Part 10 then lies at 737.5, 5 short of the right end.
        const float startX = TBT.first(indicator.track).x - trackWidth / 2 + knobWidth / 2;
        const float step = (trackWidth - knobWidth - 5) / static_cast<float>(parts);
        indicator.knob->x = indicator.text->x = startX + static_cast<float>(now) * step;
    }
}

// Narration stops first, and the current part is kept for `full_start`. The subtitle area and
// curtains need 200 + 500 = 700 ms to go, while the full-screen controls start to fade in at 500 +
// 300 = 800 ms, so the two don't overlap.
void Controls::stage_out_study() {
    playback_.modeSwitchStart();
    studyBoxActive_ = false;
    TBT.move(layers_.g_ui, {{.a = 0, .e = Ease::outQuad}});
    const auto& naration_g = layers_.naration_g;
    TBT.move(naration_g, {{.t = 500ms, .y = TBT.first(naration_g).y + 500, .e = Ease::outQuad, .d = 200ms}});
    for (const auto& [curtain, outward] : {std::pair{curtain_left, -300.f}, {curtain_right, 300.f}})
        TBT.move(curtain, {{.t = 500ms, .x = TBT.first(curtain).x + outward, .e = Ease::outQuad, .d = 200ms}});
    // Both directions use this timer name for their second half, so a new change replaces a
    // pending one instead of letting both modes come in.
    context_.timerStash.cancel("stage_in_studyID");
    context_.timerStash.after("stage_in_studyID", 500ms, [this] { stage_in_full(); });
}

void Controls::stage_in_full() {
    fullBoxActive_ = true;
    TBT.move(layers_.g_ui_full, {{.e = Ease::outQuad, .d = 300ms}});
    for (const auto& bar : {full_barL, full_barR, full_barBack})
        TBT.move(bar, {outQuad});
    context_.timerStash.cancel("stage_in_full_videoMakeID");
    // Pictures and narration go over to the new frame only now, about 1500 ms after the button was
    // touched.
    context_.timerStash.after("stage_in_full_videoMakeID", 1000ms, [this] { playback_.full_start(); });
}

void Controls::stage_out_full() {
    playback_.modeSwitchStart();
    fullBoxActive_ = false;
    TBT.move(layers_.g_ui_full, {{.a = 0, .e = Ease::outQuad}});
    for (const auto& [bar, shift] : {std::pair{full_barL, Point{-88, 0}},
                                     {full_barR, {88, 0}},
                                     {full_barBack, {0, full_barBack->size().height}}}) {
        // Counted from the resting place, not from the current one, so repeated or interrupted
        // changes don't add up.
        const Point away = TBT.first(bar) + shift;
        TBT.move(bar, {{.x = away.x, .y = away.y, .e = Ease::outQuad, .d = 200ms}});
    }
    context_.timerStash.cancel("stage_in_studyID");
    context_.timerStash.after("stage_in_studyID", 500ms, [this] { stage_in_study(); });
}

void Controls::stage_in_study() {
    studyBoxActive_ = true;
    TBT.move(layers_.g_ui, {{.e = Ease::outQuad, .d = 300ms}});
    // The group is converted to `Ref<>` because the braced list needs one element type.
    for (const auto& object : {Ref<>(layers_.naration_g), curtain_left, curtain_right})
        TBT.move(object, {outQuad});
    context_.timerStash.cancel("stage_in_study_videoMakeID");
    context_.timerStash.after("stage_in_study_videoMakeID", 1000ms, [this] { playback_.study_start(); });
}

} // namespace app
