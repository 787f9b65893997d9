// The choice behind each language picker of the control bar: press the button, slide along its column of
// options, let go. A quick tap goes back and forth between the last two languages chosen by sliding.
#pragma once

#include "tolvankBase/text/book_language.h"

#include <array>
#include <optional>
#include <vector>

namespace tolvank {

/// The languages that a picker offers, nearest the button first.
inline constexpr std::array<Language, 3> pickerChoices{Language::ch, Language::en, Language::ko};

/// Where a picker's options open: above the button, or below it when the bar is docked near the top.
enum class MenuUpDown { up, down };

/// The last two languages chosen by sliding, and how many quick taps have found them.
struct PickerHistory {
    int count = 0;
    std::vector<Language> list; ///< Its last two entries: the language before the latest slide choice, and that choice.
};

class PullCont {
public:
    /// The bar lifted further than this opens the options below the buttons.
    static constexpr float dockedLift = 450;
    /// The height of one option: the button's 81 and a gap of 3.
    static constexpr float optionPitch = 84;

    /// Starts from the saved language, read as a picture-book language; English when nothing is saved.
    explicit PullCont(std::optional<Language> saved, PickerHistory history = {});

    /// `lift` is how far the bar stands above its rest.
    void press(float lift);
    /// Held long enough, or the first slide that counts.
    void open();
    /// `d` is the button's height on the screen less the finger's: positive with the finger above the button.
    void slide(float d);
    /// Ends the press. The language to save and show, when it differs from the current one.
    std::optional<Language> release();

    Language pushNum_before() const { return pushNum_before_; }
    /// The option picked during this press: none while the picker is closed or nothing is picked.
    std::optional<Language> pushNum() const { return pushNum_; }
    bool longPush() const { return longPush_; }
    bool swipeActivated() const { return swipeActivated_; }
    MenuUpDown menu_upDown() const { return menu_upDown_; }
    const PickerHistory& history() const { return history_; }

private:
    Language pushNum_before_;
    std::optional<Language> pushNum_;
    bool longPush_ = false;
    bool swipeActivated_ = false;
    MenuUpDown menu_upDown_ = MenuUpDown::up;
    PickerHistory history_;
};

} // namespace tolvank
