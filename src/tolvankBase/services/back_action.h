// The one swappable action behind the Back key and every Home button.
#pragma once

#include <functional>

namespace tolvank {

struct BackAction {
    std::function<void()> onKeyEvent_act;

    void app_leave_toMain() const {
        // A copy runs, since most actions put another in their place.
        if (const auto action = onKeyEvent_act)
            action();
    }
};

} // namespace tolvank
