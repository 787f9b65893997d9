// The reader's controls in both modes: play buttons, arrows, repeat, indicator, picture boxes, and the switch between
// the study mode and full screen.
#pragma once

#include "codes/code_2/playback.h"
#include "engine/display/text.h"
#include "layouts/page_2.h"

namespace app {

/// What the controls are laid out in.
struct ControlLayers {
    Ref<Group> g_ui;         ///< The study controls.
    Ref<Group> g_ui_touch;   ///< Their glows.
    Ref<Group> g_ui_full;    ///< The full-screen controls.
    Ref<Group> g_ui_touch_2; ///< Their glows.
    Ref<Group> g_full_item;  ///< The side bars.
    Ref<Group> naration_g;   ///< The subtitle area, which goes down out of sight in full screen.
};

/// The leaving buttons and the recording panel are the screen's; they are handed in as actions.
struct ControlActions {
    std::function<void()> go_main;
    std::function<void()> go_quiz;
    std::function<void()> home;
    /// While this says no, every control swallows its touches.
    std::function<bool()> enabled;
};

class Controls {
public:
    /// Each study button is made on `g_ui` where it stacks; `between` runs after the zoom button, for what lies
    /// between it and the repeat button (the recording panel, the language chooser).
    Controls(SharedContext& context, ReaderItems& items, Playback& playback, const ControlLayers& layers,
             ControlActions actions, const std::function<void()>& between);
    Controls(const Controls&) = delete;

    /// The entry animation.
    void stage_ready();
    /// Run by the watcher.
    void navi_check();
    void indicate_check();
    void play_check();

    const Ref<Group>& studyFrame() const { return images_G; }
    const Ref<Group>& fullFrame() const { return images_2_G; }

private:
    struct PlayButtons {
        Ref<> pause;
        Ref<> resume;
        Ref<> start;
    };

    struct Indicator {
        Ref<> track;
        Ref<> knob;
        Ref<Text> text;
    };

    Ref<> button(const Ref<Group>& layer, const Ref<Group>& glows, std::string_view name, const char* file, Frame frame,
                 Button action);
    void pictureBox(const Ref<>& box, bool& active);
    void makeStudy(ReaderItems& items, const std::function<void()>& between);
    void makeFull(ReaderItems& items);
    Ref<Text> indicatorText(const Ref<>& knob, std::string_view name) const;
    void blink(const Ref<>& object) const;
    void startBlinking(const std::string& name, const Ref<>& object);
    void repeat_blink(bool on);

    void stage_out_study();
    void stage_in_full();
    void stage_out_full();
    void stage_in_study();

    SharedContext& context_;
    const TweenRunner& TBT = context_.TBT;
    Playback& playback_;
    ControlLayers layers_;
    ControlActions actions_;

    Ref<> curtain_left, curtain_right, full_barL, full_barR, full_barBack;
    Ref<> contBox_study, contBox_2_study;
    bool studyBoxActive_ = true;
    bool fullBoxActive_ = false;
    Ref<Group> images_G, images_2_G;
    std::array<Ref<>, 2> repeats_;
    std::array<PlayButtons, 2> plays_;
    std::array<Ref<>, 4> arrows_; // Left and right, in study and then full screen.
    std::array<Indicator, 2> indicators_;
    int indicate_checkNum = 0;
};

} // namespace app
