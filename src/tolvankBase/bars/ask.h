// The bars' questions to the child, through the app's one dialog.
#pragma once

#include "tolvankBase/services/back_action.h"
#include "tolvankBase/services/popCont.h"

namespace tolvank {

/// Shows the message with OK and Cancel. Both close the dialog and give Back the action that it had before, OK then
/// runs `ok`. The action in force before is what a question about leaving should run.
inline void ask(PopCont& pop, BackAction& back, Message message, std::function<void()> ok) {
    auto closeAndGiveBack = [&pop, &back, before = back.onKeyEvent_act] {
        pop.pop_hide();
        back.onKeyEvent_act = before;
    };
    pop.pop_style = message;
    pop.pop_act = [closeAndGiveBack, ok = std::move(ok)] {
        closeAndGiveBack();
        ok();
    };
    pop.pop_cancel_act = closeAndGiveBack;
    pop.pop_show();
}

} // namespace tolvank
