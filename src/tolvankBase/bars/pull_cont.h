// The choice behind each language picker of the control bar: press the button, slide along its column of
// options, let go. A quick tap goes back and forth between the last two languages chosen by sliding.
#pragma once

#include "engine/display/group.h"
#include "tolvankBase/services/long_press.h"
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

class TweenRunner;

/// Which setting a picker chooses.
enum class PickerSetting { voice, text };

/// A picker on the bar: its button, the column of its three options, the mark of its current language on the
/// button's corner and a glow behind the button while it is pressed. Holding the button for 500 ms, or sliding off
/// it, opens the column; releasing on an option chooses it. All its parts stand in the holder, whose y is the bar's.
class Picker {
public:
    struct Needs {
        Scheduler& scheduler;
        const TweenRunner& TBT;
        Settings& settings;
        /// The page's number when the choice is saved: page 1 is only saved, never built again.
        std::function<int()> curPage;
        /// Builds the page again in the language just saved; the bar stays.
        std::function<void()> reLoadPage;
        /// After a choice: the bar's labels follow the text language.
        std::function<void()> chosen;
    };
    /// The names of the parts are those of the bar's layout, which tell the two pickers apart by a suffix.
    struct Layout {
        PickerSetting setting;
        float x; ///< The column's centre line.
        const char* button;
        const char* glow;
        const char* optionSuffix;
        const char* markSuffix;
    };

    static constexpr Layout voice{PickerSetting::voice, 546, "btn_voice", "btn_effect", "_2", ""};
    static constexpr Layout text{PickerSetting::text, 653, "btn_text", "btn_effect_2", "", "_2"};

    /// The centre line of the bar, about which the options are mirrored when they open downwards.
    static constexpr float barLine = 753;
    static constexpr float buttonY = 754;
    static constexpr std::array<float, 3> optionY{663, 580, 497};

    /// Starts from the saved language, whose mark alone shows.
    Picker(Needs needs, Group& holder, const Layout& layout, std::optional<Language> saved);
    Picker(const Picker&) = delete;
    /// Takes its parts away with it.
    ~Picker();

    const Ref<>& button() const { return btn_; }
    const PullCont& choice() const { return choice_; }

private:
    bool pull_cont(const TouchEvent& event);
    void began();
    void moved(const TouchEvent& event);
    void ended();
    void openLook();
    void optionsTo(std::size_t grown, float othersAlpha);
    void showMark(Language language, bool bounce);
    void save(Language language);
    /// The bar's distance above its rest.
    float lift() const;
    void stopAnimations() const;

    Needs needs_;
    PickerSetting setting_;
    Ref<Group> holder_;
    Ref<> glow_;
    Ref<> btn_;
    std::array<Ref<>, 3> move_childs; ///< Its options, in choice order.
    std::array<Ref<>, 3> move_pushs;  ///< Its marks, in choice order.
    std::array<float, 3> placedY_ = optionY;
    PullCont choice_;
    LongPress pressCheck_;
};

} // namespace tolvank
