// Gives every button the same feel: it shrinks while held, springs back, clicks, and decides whether it was meant.
#pragma once

#include "tolvankBase/services/button_sounds.h"
#include "tolvankBase/services/transitionBox_target.h"

namespace tolvank {

/// Any callable, whether it takes the touch event or nothing.
class TouchAction {
public:
    TouchAction() = default;
    TouchAction(std::invocable<const TouchEvent&> auto action) : action_(std::move(action)) {}
    TouchAction(std::invocable auto action) : action_([action](const TouchEvent&) { action(); }) {}

    explicit operator bool() const { return static_cast<bool>(action_); }
    void operator()(const TouchEvent& event) const {
        if (action_)
            action_(event);
    }

private:
    std::function<void(const TouchEvent&)> action_;
};

/// The sound of a release: `click_sound`, or the one of the same name; the last three are there only while a page-turn
/// engine lives, and a button that names one of them is silent without it.
enum class ReleaseSound { click, back, slide, pageTurn, alertShow };

struct Button {
    /// Runs at a release less than 400 from the button's own x and y, also after a long press or a cancelled touch.
    TouchAction touch_act;
    TouchAction touch_began;
    TouchAction touch_move;
    std::function<void()> longPush_act;
    Ref<> btnDown;             ///< A pressed image, which takes the button's place while it is held.
    Ref<> ui_touch;            ///< A glow, which lights up while it is held.
    bool uiTouchAway = false;  ///< The button itself does not shrink.
    bool touchGapAway = false; ///< `touch_act` runs wherever the finger lifts.
    /// Where the 400 is measured from, on the screen, for a group whose parts stand away from its own x and y.
    std::function<Point()> reachFrom;
    ReleaseSound soundClickName = ReleaseSound::click;
    /// While this says no, a press is swallowed and does nothing.
    std::function<bool()> enabled;
};

class Buttons {
public:
    Buttons(const TweenRunner& tweens, const ButtonSounds& sounds) : TBT(tweens), sounds_(sounds) {}

    /// Makes the object a button, which keeps every touch to itself. A second call replaces the description.
    void make(const Ref<>& object, Button button) const;

    /// The action of a cover that is there only to swallow taps.
    static void blankFunc(const TouchEvent& event);

private:
    struct State;

    bool aniTouch_base(const TouchEvent& event) const;
    void press(const TouchEvent& event, const Button& button, State& state) const;
    void release(const TouchEvent& event, const Button& button) const;
    static void act(const TouchEvent& event, const Button& button);
    void releaseSound(ReleaseSound sound, const Log& log) const;

    const TweenRunner& TBT;
    const ButtonSounds& sounds_;
};

} // namespace tolvank
