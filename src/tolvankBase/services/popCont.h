// The app's one modal dialog: a message with OK and Cancel, with one OK, or alone.
#pragma once

#include "engine/display/text.h"
#include "tolvankBase/services/back_action.h"
#include "tolvankBase/services/buttons.h"
#include "tolvankBase/services/multiLan.h"

namespace engine {
class Group;
}

namespace tolvank {

/// Set the request, then show it. The buttons do not close the dialog: their actions decide.
/// While it shows it owns the Back action; an action that was not set makes Back close it.
class PopCont {
public:
    struct Needs {
        Device& device;
        const MultiLan& ML;
        const TweenRunner& TBT;
        const Buttons& buttons;
        BackAction& back;
    };

    PopCont(const Ref<Group>& uiGroup, const Needs& needs);
    PopCont(const PopCont&) = delete;

    Message pop_style = Message::exit;
    std::function<void()> pop_act;        ///< Cleared when OK has run it.
    std::function<void()> pop_cancel_act; ///< Cleared when Cancel has run it.

    /// With OK and Cancel; Back cancels.
    void pop_show();
    /// The message alone; Back closes it.
    void pop_say();
    /// With one OK; Back is OK.
    void pop_say_ok();
    /// Back asks whether to exit from now on.
    void pop_hide();

    /// The exit prompt.
    void app_leave_check();

    bool showing() const { return form_ != Form::hidden; }

private:
    enum class Form { hidden, okAndCancel, messageAlone, okAlone };

    void show(Form form, std::function<void()> backAction);
    void become(Form form);
    void fade(const Ref<>& object, bool in) const;
    void makeButton(const Ref<>& object, Form form, std::function<void()>& slot, bool bounces);

    Needs needs_;
    Form form_ = Form::hidden;
    Ref<Group> pop_g;
    Ref<> pop_catch;
    Ref<> pop_block;
    Ref<Group> pop_box;
    Ref<> pop_ok;
    Ref<> pop_cancel;
    Ref<> pop_ok_middle;
    Ref<Text> Pop_message;
};

} // namespace tolvank
