/*
 * Runs a single dialog whose state is `form_`. The three showing methods differ in the form, the
 * Back action and the place of the message; `show` does what they share, and `become` is where the
 * form changes. Each button answers only in its own form and runs the action that the caller has
 * stored in the public members, so those must be set before the dialog is shown. Back goes through
 * the `BackAction` shared with the rest of the app, and `pop_hide` hands it to the exit prompt.
 */
#include "tolvankBase/services/popCont.h"

#include "engine/display/display.h"
#include "engine/display/image.h"
#include "engine/display/rect.h"
#include "tolvankBase/services/transitionBox_moveDatas.h"

namespace tolvank {

namespace {
// Used by the constructor and `pop_hide` alike, so that each opening after a hide springs from the
// same size.
constexpr float closedScale = 0.9f;
// Without buttons the message moves towards the middle of the panel: from 340 to 390 in layout
// coordinates, where the panel is centred on 400.
constexpr float aloneDrop = 50;
} // namespace

PopCont::PopCont(const Ref<Group>& uiGroup, const Needs& needs) : needs_(needs), pop_g(uiGroup->add<Group>()) {
    // The block shrinks while pressed, as every button does; the catch beneath it, which does not, keeps the strips
    // that it leaves bare from reaching the page under the dialog. Like the block, it lets touches through while the
    // block is still wholly transparent.
    pop_catch = named("pop_catch", pop_g->add<Rect>(Frame{W / 2, H / 2, 2 * W, H}, Color{}));
    pop_catch->alpha = 0;
    pop_catch->isHitTestable = true;
    const auto swallow = [this](const TouchEvent&) { return showing() && pop_block->alpha > 0; };
    pop_catch->onTouch(swallow);
    pop_catch->onTap(swallow);
    pop_block = named("pop_block", pop_g->add<Rect>(Frame{W / 2, H / 2, 2 * W, H}, Color{.alpha = 0.7f}));
    pop_box = named("pop_box", pop_g->add<Group>());
    pop_box->anchorChildren = true;
    pop_box->moveTo(screenCentre);

    named("pop_back", pop_box->add<Image>("imgAdd/mainUI/pop_back.png", Frame{677, 400, 550, 328}));
    pop_ok = named("pop_ok", pop_box->add<Image>("imgAdd/mainUI/pop_ok.png", Frame{553, 477, 200, 89}));
    pop_cancel = named("pop_cancel", pop_box->add<Image>("imgAdd/mainUI/pop_cancel.png", Frame{800, 477, 200, 89}));
    pop_ok_middle = named("pop_ok_middle", pop_box->add<Image>("imgAdd/mainUI/pop_ok.png", Frame{665, 477, 200, 89}));
    Pop_message =
        named("Pop_message", pop_box->add<Text>("", Point{693, 340}, TextStyle{.size = 30, .width = 480}, inkColor));

    // Registered as laid out, before anything is made transparent or moved; `pop_say` later asks
    // for the message's first position.
    for (const auto& element : pop_box->members())
        needs_.TBT.ready(element);
    pop_block->alpha = pop_ok_middle->alpha = pop_box->alpha = 0;
    pop_box->setScale(closedScale);

    // A button without an action: its purpose is to take the touches beside the dialog.
    needs_.buttons.make(pop_block, {.enabled = [this] { return showing(); }});
    makeButton(pop_ok, Form::okAndCancel, pop_act, true);
    makeButton(pop_cancel, Form::okAndCancel, pop_cancel_act, true);
    makeButton(pop_ok_middle, Form::okAlone, pop_act, false);
}

// A press makes a button opaque again, so one that is fading out must not answer.
void PopCont::makeButton(const Ref<>& object, Form form, std::function<void()>& slot, bool bounces) {
    const auto runOnce = [&slot] {
        // Runs a copy, so that an action which assigns to its own slot does not destroy itself
        // while running. An empty slot makes the press do nothing.
        if (const auto action = slot) {
            action();
            slot = nullptr;
        }
    };
    const auto bounce = [this](const TouchEvent& event) { needs_.TBT.move(event.target, moveData::touched); };
    needs_.buttons.make(object, {.touch_act = runOnce,
                                 .touch_began = bounces ? TouchAction(bounce) : TouchAction(),
                                 .enabled = [this, form] { return form_ == form; }});
}

void PopCont::pop_show() {
    show(Form::okAndCancel, pop_cancel_act);
    // Brings the message back up in case `pop_say` had lowered it.
    needs_.TBT.move(Pop_message, {{.e = Ease::outQuad}});
}

void PopCont::pop_say() {
    show(Form::messageAlone, nullptr);
    // The drop is added to the first position, so saying several messages in a row does not push
    // the text further down.
    needs_.TBT.move(Pop_message, {{.y = needs_.TBT.first(Pop_message).y + aloneDrop, .e = Ease::outQuad}});
}

void PopCont::pop_say_ok() {
    show(Form::okAlone, pop_act);
}

void PopCont::pop_hide() {
    become(Form::hidden);
    needs_.TBT.move(pop_box, {{.xs = closedScale, .ys = closedScale, .a = 0, .e = Ease::outQuad}});
    // Replaces whatever Back did before, so a caller that wants another Back action has to set it
    // after hiding.
    needs_.back.onKeyEvent_act = [this] { app_leave_check(); };
}

// Overwrites the current request. OK only raises a flag on the device and leaves the dialog open.
void PopCont::app_leave_check() {
    pop_style = Message::exit;
    pop_act = [this] { needs_.device.exitRequested = true; };
    pop_cancel_act = [this] { pop_hide(); };
    pop_show();
}

// Takes the Back action by value: changing `pop_act` or `pop_cancel_act` while the dialog shows
// alters the buttons but not Back. The text is likewise read here, once.
void PopCont::show(Form form, std::function<void()> backAction) {
    Pop_message->text = needs_.ML.move(pop_style);
    become(form);
    needs_.TBT.move(pop_box, {{.t = 500ms, .e = Ease::outElastic, .d = 200ms}});
    // All three buttons are set each time, because one form can follow another without a hide
    // between them, and the previous form's buttons must then fade out.
    fade(pop_ok, form == Form::okAndCancel);
    fade(pop_cancel, form == Form::okAndCancel);
    fade(pop_ok_middle, form == Form::okAlone);
    needs_.back.onKeyEvent_act = backAction ? std::move(backAction) : [this] { pop_hide(); };
}

void PopCont::become(Form form) {
    // Set before the fade below, which asks `showing()` for its direction.
    form_ = form;
    // The release of a finger that is still down would undo the fade.
    pop_g->display().touches().clearFocusWithin(pop_g);
    fade(pop_block, showing());
}

void PopCont::fade(const Ref<>& object, bool in) const {
    needs_.TBT.move(object, {{.a = in ? 1.f : 0.f, .e = Ease::outQuad}});
}

} // namespace tolvank
