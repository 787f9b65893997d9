#include "tolvankBase/bars/pull_cont.h"

#include <cmath>
#include <utility>

namespace tolvank {

PullCont::PullCont(std::optional<Language> saved, PickerHistory history)
    : pushNum_before_(bookLanguage(saved)), history_(std::move(history)) {}

void PullCont::press(float lift) {
    longPush_ = false;
    swipeActivated_ = false;
    pushNum_.reset();
    menu_upDown_ = lift > dockedLift ? MenuUpDown::down : MenuUpDown::up;
}

void PullCont::open() {
    longPush_ = true;
    pushNum_.reset();
}

void PullCont::slide(float d) {
    const bool onOpeningSide = menu_upDown_ == MenuUpDown::up ? d > 0 : d < 0;
    if (!onOpeningSide)
        return;
    if (!longPush_)
        open();
    const auto slot = static_cast<std::size_t>(std::abs(d) / optionPitch);
    if (slot >= 1 && slot <= pickerChoices.size())
        pushNum_ = pickerChoices[slot - 1];
}

std::optional<Language> PullCont::release() {
    if (!longPush_) {
        swipeActivated_ = true;
        auto& list = history_.list;
        if (!list.empty()) {
            ++history_.count;
            if (history_.count % 2 == 1)
                pushNum_ = list.size() >= 2 ? std::optional(list[list.size() - 2]) : std::nullopt;
            else
                pushNum_ = list.back();
        }
    }
    if (!pushNum_ || *pushNum_ == pushNum_before_)
        return std::nullopt;
    if (!swipeActivated_) {
        if (history_.list.empty())
            history_.list.push_back(pushNum_before_);
        else
            history_.list.back() = pushNum_before_;
        history_.list.push_back(*pushNum_);
    }
    pushNum_before_ = *pushNum_;
    return pushNum_before_;
}

} // namespace tolvank
