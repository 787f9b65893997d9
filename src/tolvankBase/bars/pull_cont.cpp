/*
 * Turns a touch on a picker's button into a language choice, then shows and saves it. `PullCont`
 * holds the decisions without any drawing: `press` resets it, `open` and `slide` follow the
 * finger, and `release` gives a language only if it differs from the current one. `Picker` feeds
 * it the touches and the hold timer and animates what it reports. Both sides tell an open column
 * from a quick tap by `longPush`, so it has to be set before the column is shown.
 */
#include "tolvankBase/bars/pull_cont.h"

#include "engine/display/display.h"
#include "engine/display/image.h"
#include "tolvankBase/services/transitionBox_moveDatas.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

namespace tolvank {

PullCont::PullCont(std::optional<Language> saved, PickerHistory history)
    : pushNum_before_(bookLanguage(saved)), history_(std::move(history)) {}

void PullCont::press(float lift) {
    longPush_ = false;
    swipeActivated_ = false;
    pushNum_.reset();
    // Fixed for the whole press, so the side on which the column opens cannot change under the
    // finger.
    menu_upDown_ = lift > dockedLift ? MenuUpDown::down : MenuUpDown::up;
}

void PullCont::open() {
    longPush_ = true;
    pushNum_.reset();
}

void PullCont::slide(float d) {
    const bool onOpeningSide = menu_upDown_ == MenuUpDown::up ? d > 0 : d < 0;
    // A finger on the far side of the button changes nothing, so an option picked earlier in the
    // press stays picked.
    if (!onOpeningSide)
        return;
    // Any slide towards the options opens the column, even one too short to pick. After a slide of
    // 10 the release no longer counts as a quick tap.
    if (!longPush_)
        open();
    // Whole option heights from the button's centre: 100 gives slot 1, Chinese, and 260 gives slot
    // 3, Korean. Below 84, or from 336 on, the last pick is left as it was.
    const auto slot = static_cast<std::size_t>(std::abs(d) / optionPitch);
    if (slot >= 1 && slot <= pickerChoices.size())
        pushNum_ = pickerChoices[slot - 1];
}

std::optional<Language> PullCont::release() {
    // Never opened, so this is a quick tap. With the list en, ko and a count of 0, the first tap
    // picks en and the second ko. An empty list picks nothing and leaves the count alone.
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
    // Letting go on the current language saves nothing and leaves the list untouched.
    if (!pushNum_ || *pushNum_ == pushNum_before_)
        return std::nullopt;
    // Taps only walk through the list; slides write it. The last entry is overwritten with the
    // language being left, because a tap may have changed that since the latest slide: with en, ko
    // and a tap back to en, sliding to Chinese gives en, en, ch.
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

namespace {

constexpr Size buttonSize{81, 81};
constexpr Size markSize{41, 42};
constexpr Point markOffset{31, -31}; // From the button's centre to its upper right corner.

// The index shared by the options, the marks and their places, which all follow `pickerChoices`.
std::size_t choiceOf(Language language) {
    return static_cast<std::size_t>(std::ranges::find(pickerChoices, bookLanguage(language)) - pickerChoices.begin());
}

} // namespace

Picker::Picker(Needs needs, Group& holder, const Layout& layout, std::optional<Language> saved)
    : needs_(std::move(needs)), setting_(layout.setting), holder_(holder), choice_(saved) {
    const auto image = [&](std::string_view name, std::string_view file, Size size, Point at) {
        const File source{fmt::format("imgAdd/mainUI/{}.png", file)};
        return Ref<>(named(name, holder.add<Image>(source, Frame{at.x, at.y, size.width, size.height})));
    };
    glow_ = image(layout.glow, "btn_effect", {89, 86}, {layout.x, barLine});
    btn_ = image(layout.button, layout.button, buttonSize, {layout.x, buttonY});
    for (std::size_t k = 0; k < pickerChoices.size(); ++k) {
        const auto code = textData::code(pickerChoices[k]);
        move_childs[k] = image(fmt::format("lan_{}{}", code, layout.optionSuffix), fmt::format("lan_{}", code),
                               buttonSize, {layout.x, optionY[k]});
    }
    for (std::size_t k = 0; k < pickerChoices.size(); ++k) {
        const auto code = textData::code(pickerChoices[k]);
        move_pushs[k] = image(fmt::format("push_{}{}", code, layout.markSuffix), fmt::format("push_{}", code), markSize,
                              Point{layout.x, buttonY} + markOffset);
    }

    // item_prepare: the options wait unseen, a little small, on their places; the glow is off.
    for (const auto& part : {glow_, btn_})
        needs_.TBT.ready(part);
    for (const auto& option : move_childs) {
        needs_.TBT.ready(option);
        option->alpha = 0;
        option->setScale(0.9f);
    }
    for (const auto& mark : move_pushs)
        needs_.TBT.ready(mark);
    glow_->isVisible = false;
    showMark(choice_.pushNum_before(), false);

    btn_->onTouch([this](const TouchEvent& event) { return pull_cont(event); });
}

// The button's touch handler captures this picker, so the button must not outlive it.
Picker::~Picker() {
    std::vector<Ref<>> parts{glow_, btn_};
    parts.insert(parts.end(), move_childs.begin(), move_childs.end());
    parts.insert(parts.end(), move_pushs.begin(), move_pushs.end());
    for (const auto& part : parts)
        if (part)
            part->removeSelf();
}

bool Picker::pull_cont(const TouchEvent& event) {
    auto& touches = btn_->display().touches();
    if (event.phase == TouchPhase::began) {
        // The focus keeps the finger's moves coming to the button after it has slid off towards
        // the options. Moves and releases without it are ignored.
        touches.setFocus(btn_);
        began();
    } else if (touches.focus() == btn_ && event.phase == TouchPhase::moved) {
        moved(event);
    } else if (touches.focus() == btn_ && event.isRelease()) {
        touches.clearFocus();
        ended();
    }
    return true;
}

void Picker::stopAnimations() const {
    for (const auto& part : {glow_, btn_})
        needs_.TBT.ready(part);
    for (const auto& parts : {move_childs, move_pushs})
        for (const auto& part : parts)
            needs_.TBT.ready(part);
}

float Picker::lift() const {
    // Screen y grows downwards, so a holder raised to y -500 has a lift of 500.
    return -holder_->localToContent({0, 0}).y;
}

void Picker::began() {
    stopAnimations();
    choice_.press(lift());
    const bool down = choice_.menu_upDown() == MenuUpDown::down;
    for (std::size_t k = 0; k < move_childs.size(); ++k) {
        // Mirrored about the bar's line: 663 becomes 2 * 753 - 663 = 843. The animations take
        // their y from `placedY_`, so they keep the options on the side chosen here.
        placedY_[k] = down ? 2 * barLine - optionY[k] : optionY[k];
        move_childs[k]->y = placedY_[k];
    }
    pressCheck_.press(needs_.scheduler, [this] {
        // A slide may have opened the column before the hold time was up; opening again would drop
        // its pick.
        if (choice_.longPush())
            return;
        choice_.open();
        openLook();
    });
}

void Picker::moved(const TouchEvent& event) {
    const bool wasOpen = choice_.longPush();
    const auto picked = choice_.pushNum();
    choice_.slide(holder_->localToContent(btn_->position()).y - event.position.y);
    if (choice_.longPush() && !wasOpen)
        openLook();
    // Only a new pick restarts the animations; moving about within one option leaves them running.
    if (choice_.pushNum() && choice_.pushNum() != picked) {
        stopAnimations();
        optionsTo(choiceOf(*choice_.pushNum()), 0.6f);
    }
}

void Picker::ended() {
    for (std::size_t k = 0; k < move_childs.size(); ++k)
        needs_.TBT.move(move_childs[k],
                        {{.t = 200ms, .y = placedY_[k], .xs = 0.9f, .ys = 0.9f, .a = 0, .e = Ease::outQuad}});
    // `release` updates the current language, so the mark is shown after it. The mark bounces only
    // when the language has changed.
    const auto chosen = choice_.release();
    showMark(choice_.pushNum_before(), chosen.has_value());
    glow_->isVisible = false;
    pressCheck_.release();
    if (chosen)
        save(*chosen);
}

void Picker::openLook() {
    glow_->isVisible = true;
    for (const auto& part : {btn_, glow_})
        needs_.TBT.move(part, moveData::touched);
    // Until the finger reaches an option, the current language is the one that stands out.
    optionsTo(choiceOf(choice_.pushNum_before()), 0.6f);
}

void Picker::optionsTo(std::size_t grown, float othersAlpha) {
    for (std::size_t k = 0; k < move_childs.size(); ++k) {
        const float y = placedY_[k];
        if (k == grown)
            needs_.TBT.move(move_childs[k], {{.t = 100ms, .y = y, .xs = 1.1f, .ys = 1.1f, .e = Ease::outQuad},
                                             {.t = 100ms, .y = y, .e = Ease::outQuad, .d = 100ms}});
        else
            needs_.TBT.move(move_childs[k], {{.t = 100ms, .y = y, .a = othersAlpha, .e = Ease::outQuad}});
    }
}

void Picker::showMark(Language language, bool bounce) {
    const std::size_t shown = choiceOf(language);
    for (std::size_t k = 0; k < move_pushs.size(); ++k)
        move_pushs[k]->isVisible = k == shown;
    if (bounce)
        needs_.TBT.move(move_pushs[shown], {{.t = 100ms, .xs = 1.3f, .ys = 1.3f, .e = Ease::outQuad},
                                            {.t = 100ms, .e = Ease::outQuad, .d = 100ms}});
}

// Last, since building the page again may end a bar that lies on it.
void Picker::save(Language language) {
    // Stored before the callbacks below, which work from the saved language.
    if (setting_ == PickerSetting::voice)
        needs_.settings.put(setting::voice, language);
    else
        needs_.settings.put(setting::text, language);
    if (needs_.chosen)
        needs_.chosen();
    if (needs_.curPage() != 1 && needs_.reLoadPage)
        needs_.reLoadPage();
}

} // namespace tolvank
