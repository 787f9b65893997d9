/*
 * Runs each button's touch from press to release. `make` attaches a `State` to the object, and
 * `aniTouch_base` sorts its touches by the display's focus: without focus a touch can only begin a
 * press, and with it only the finger that pressed can move or release. `press` takes the focus and
 * `release` gives it up, so the focus is what marks a button as held.
 */
#include "tolvankBase/services/buttons.h"

#include "engine/display/display.h"
#include "tolvankBase/services/long_press.h"
#include "tolvankBase/services/transitionBox_moveDatas.h"

namespace tolvank {

namespace {

constexpr float releaseReach = 400;

bool isFocus(const Ref<>& object) {
    return object->display().touches().focus() == object;
}

} // namespace

struct Buttons::State {
    std::shared_ptr<const Button> button; // Shared, since its own action may replace it.
    FingerId finger = 0;
    LongPress longPress;
};

void Buttons::make(const Ref<>& object, Button button) const {
    // The listener is added only once; a second one would handle every touch twice. Later calls
    // just swap the description.
    if (!object->attached<State>())
        object->onTouch([this](const TouchEvent& event) { return aniTouch_base(event); });
    object->attach<State>().button = std::make_shared<const Button>(std::move(button));
}

void Buttons::blankFunc(const TouchEvent& event) {
    event.target->display().log("this is bloking other button act");
}

bool Buttons::aniTouch_base(const TouchEvent& event) const {
    auto& state = event.target->attach<State>();
    const auto button = state.button;
    if (!isFocus(event.target)) {
        // `enabled` is asked only when a press begins, so a button that is disabled while held
        // still finishes its release.
        if (event.phase == TouchPhase::began && (!button->enabled || button->enabled()))
            press(event, *button, state);
    } else if (event.id == state.finger && event.phase == TouchPhase::moved) {
        button->touch_move(event);
    } else if (event.id == state.finger && event.isRelease()) {
        state.longPress.release();
        release(event, *button);
    }
    return true;
}

void Buttons::press(const TouchEvent& event, const Button& button, State& state) const {
    const Ref<>& target = event.target;
    TBT.cancelAllTransitions(target);
    state.finger = event.id;
    // The timer holds its own copies of the target and the action, so replacing the description
    // during a press does not change what a long press does.
    state.longPress.press(target->display().scheduler, [target, longPush_act = button.longPush_act] {
        // Without focus the press is already over, and the long press must not count.
        if (!isFocus(target))
            return;
        target->display().log("pressCheck_timerIn is in");
        if (longPush_act)
            longPush_act();
    });
    button.touch_began(event);
    target->display().touches().setFocus(target);

    if (button.ui_touch)
        TBT.move(button.ui_touch, {{.t = 100ms, .e = Ease::outQuad}});
    if (button.btnDown) {
        target->isVisible = false;
        button.btnDown->isVisible = true;
        TBT.move(button.btnDown, moveData::pressed);
    } else if (!button.uiTouchAway) {
        TBT.move(target, moveData::pressed);
    }
}

void Buttons::release(const TouchEvent& event, const Button& button) const {
    const Ref<>& target = event.target;
    if (button.ui_touch)
        TBT.move(button.ui_touch, {{.t = 300ms, .xs = 0.5f, .ys = 0.5f, .a = 0, .e = Ease::outQuad}});
    if (button.btnDown) {
        button.btnDown->isVisible = false;
        // The pressed image stood in for the button, which never shrank itself, so it starts small
        // here to have something to spring back from.
        target->setScale(0.9f);
        target->isVisible = true;
    }
    if (button.btnDown || !button.uiTouchAway)
        TBT.move(target, moveData::released);

    // The sound follows even when `act` refuses the release as too far away. The focus is cleared
    // last, so the button still counts as held while its action runs.
    act(event, button);
    releaseSound(button.soundClickName, target->display().log);
    target->display().touches().clearFocus();
}

void Buttons::releaseSound(ReleaseSound sound, const Log& log) const {
    // The engine's sounds are looked up at each release because they come and go with it; the
    // member pointer says which of them to play.
    const auto turnSound = [&](ButtonSound TurnSounds::*played) {
        if (sounds_.turn)
            ((*sounds_.turn).*played)();
        else
            log("a button asks for a sound of the page-turn engine, and there is none");
    };
    switch (sound) {
    case ReleaseSound::click: return sounds_.click_sound();
    case ReleaseSound::back: return sounds_.back_sound();
    case ReleaseSound::slide: return turnSound(&TurnSounds::slide_sound);
    case ReleaseSound::pageTurn: return turnSound(&TurnSounds::pageTurn_sound);
    case ReleaseSound::alertShow: return turnSound(&TurnSounds::alertShow_sound);
    }
}

void Buttons::act(const TouchEvent& event, const Button& button) {
    if (!button.touch_act)
        return;
    // From a button at (100, 100), lifting at (300, 300) is a gap of about 283 and acts; lifting
    // at (400, 400) is about 424 and acts only with `touchGapAway`. Exactly 400 is already too
    // far.
    const float touchGap = distance(button.reachFrom ? button.reachFrom() : event.target->position(), event.position);
    if (touchGap >= releaseReach)
        event.target->display().log("touchGap : {}", touchGap);
    if (touchGap < releaseReach || button.touchGapAway)
        button.touch_act(event);
}

} // namespace tolvank
