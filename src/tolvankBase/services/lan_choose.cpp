/*
 * Shows one flag image per language in two groups: a strip that opens and closes, and a chosen
 * flag on top of its last slot. A press on the chosen flag toggles the strip; a press on a strip
 * flag saves that language first, then either hands over to `go_reLoad` or closes the strip.
 * Closing fades at once and leaves the rearranging to a timer, when nobody can see it. `lan_table`
 * ties the steps together: `assignSlots` fills it, and `open` and `putAway` animate and hide
 * whatever flags it holds, so it must be filled before either runs.
 */
#include "tolvankBase/services/lan_choose.h"

#include "engine/display/image.h"
#include "tolvankBase/services/transitionBox_moveDatas.h"

namespace tolvank {

using textData::languages;

LanChoose::LanChoose(SharedContext& context, const Ref<Group>& layer, const Layout& layout, Language voice,
                     Callbacks callbacks)
    : context_(context), layout_(layout), callbacks_(std::move(callbacks)), lan_g(named("lan_g", layer->add<Group>())),
      choosed_lan_g(named("choosed_lan_g", layer->add<Group>())) {
    named("lan_back", lan_g->add<Image>(layout.backFile, layout.back))->alpha = 0.7f;
    choosed_lan_g->anchorChildren = true;
    choosed_lan_g->moveTo(layout.slots.back());
    addFlags();
    assignSlots({Language::ko, Language::ch, Language::en, Language::vi}, voice);

    // Needs the slots assigned above, since it displaces each flag from its slot.
    putAway();
    lan_pick(voice);
}

void LanChoose::addFlags() {
    const Point centre = layout_.slots.back();
    for (int number = 1; const Language language : languages) {
        // An empty suffix makes the normal image, visible from the start; "_down" makes the
        // slightly larger pressed image, hidden. The second language thus gets "lan_2.png" at 74 x
        // 70 and "lan_2_down.png" at 76 x 72.
        const auto image = [&](const Ref<Group>& group, const char* stem, std::string_view suffix) {
            const Frame frame = suffix.empty() ? Frame{centre.x, centre.y, 74, 70} : Frame{centre.x, centre.y, 76, 72};
            const auto made = group->add<Image>(fmt::format("imgAdd/main/lan_{}{}.png", number, suffix), frame);
            made->isVisible = suffix.empty();
            return named(fmt::format("{}_{}{}", stem, number, suffix), made);
        };
        const Flag& flag =
            flags_[language] = {image(lan_g, "lan", ""), image(lan_g, "lan", "_down"),
                                image(choosed_lan_g, "lanChoosed", ""), image(choosed_lan_g, "lanChoosed", "_down")};
        context_.buttons.make(flag.inStrip, {.touch_act = [this, language] { lan_change(language); },
                                             .btnDown = flag.inStripDown,
                                             .enabled = callbacks_.enabled});
        // There is no `btnDown` here: `lan_chooseBox_cont_began` shows the pressed image itself
        // and `lan_chooseBox_cont` hides it again.
        context_.buttons.make(flag.chosen, {.touch_act = [this] { lan_chooseBox_cont(); },
                                            .touch_began = [this] { lan_chooseBox_cont_began(); },
                                            .enabled = callbacks_.enabled});
        ++number;
    }
    // Flags are added language by language, so without this a later language's chosen flag would
    // lie above an earlier one's pressed image.
    for (const Flag& flag : flags_.values)
        flag.chosenDown->toFront();
}

/// The voice's flag takes the last slot, and the others the first three, in the order given.
void LanChoose::assignSlots(const std::array<Language, 4>& first, Language voice) {
    for (std::size_t free = 0; const Language language : first) {
        // `free` advances only for the other languages. With ko, ch, en, vi and the voice en, the
        // slots become ko 0, ch 1, vi 2 and en 3.
        const std::size_t slot = language == voice ? lan_table.size() - 1 : free++;
        lan_table[slot] = flags_[language].inStrip;
        for (const auto& image : {flags_[language].inStrip, flags_[language].inStripDown}) {
            image->moveTo(layout_.slots[slot]);
            // `putAway` measures from `TBT.first`, so the new slot has to be registered as the
            // flag's place, or the flag would go back to its former one.
            TBT.readyAnew(image);
        }
    }
}

void LanChoose::lan_pick(Language voice) {
    for (const Language language : languages)
        flags_[language].chosen->isVisible = language == voice;
}

void LanChoose::lan_chooseBox_cont_began() {
    const Language voice = savedVoice();
    for (const Language language : languages)
        flags_[language].chosenDown->isVisible = language == voice;
    TBT.move(choosed_lan_g, moveData::pressed);
}

void LanChoose::lan_chooseBox_cont() {
    // Clears every language's pressed image, so it does not matter which one the press had shown
    // or whether the saved voice has changed since.
    for (const Flag& flag : flags_.values)
        flag.chosenDown->isVisible = false;
    open_ ? close() : open();
    // Flips at once, not when the animation ends: a press during the fade already counts as the
    // opposite request.
    open_ = !open_;
    TBT.move(choosed_lan_g, moveData::released);
}

void LanChoose::open() {
    TBT.move(lan_g, {{.e = Ease::outQuad}});
    // The flag nearest the chosen one starts first. On the shelf that is slot 2 at x 1038 after
    // 100 ms, and slot 0 at x 889 comes last, after 300 ms.
    for (const auto& [slot, delay] : {std::pair{0, 300ms}, {1, 200ms}, {2, 100ms}})
        TBT.move(lan_table[slot], {{.e = Ease::outBack, .d = delay}});
    TBT.move(lan_table.back(), {{.t = 500ms, .e = Ease::outBack}});
}

void LanChoose::close() {
    // On a page that changes in place, the chosen flag switches immediately, while the strip keeps
    // its old order until the timer below has run.
    if (callbacks_.restartNarration)
        lan_pick(savedVoice());
    TBT.move(lan_g, {{.a = 0, .e = Ease::outQuad}});
    // Drops a reset still pending from an earlier closing, so that two quick closings lead to one
    // reset, 300 ms after the later one.
    context_.timerStash.cancel("lan_resetID");
    context_.timerStash.after("lan_resetID", 300ms, [this] {
        if (callbacks_.restartNarration) {
            // Comes before `putAway`, which has to displace the flags from their new slots.
            assignSlots(languages, savedVoice());
            callbacks_.restartNarration();
        }
        putAway();
    });
}

/// The strip goes one way and its flags the other, so that they wait, unseen, on their slots. An opening that is still
/// under way stops, so that the strip is hidden even when it was opened again before the reset.
void LanChoose::putAway() {
    TBT.ready(lan_g);
    for (const auto& flag : lan_table)
        TBT.ready(flag);
    // Counted from the first position and not the current one, so repeated calls do not add up. On
    // the shelf the strip goes 10 to the left and its flags 10 to the right, which cancels out on
    // the screen.
    lan_g->moveTo(TBT.first(lan_g) - layout_.lan_reset_moveData);
    lan_g->alpha = 0;
    lan_table.back()->isVisible = false;
    for (const auto& flag : std::span(lan_table).first(3)) {
        flag->moveTo(TBT.first(flag) + layout_.lan_reset_moveData);
        flag->alpha = 0;
        // After a change of voice, one of these three may be the flag that was hidden in the last
        // slot until now.
        flag->isVisible = true;
    }
}

void LanChoose::lan_change(Language language) {
    if (language == savedVoice()) {
        context_.log("language is not changed");
        return lan_chooseBox_cont();
    }
    // Saved before either way on: a rebuilt page reads the new voice, and so does `close` through
    // `savedVoice`.
    context_.settings.put(setting::voice, language);
    if (callbacks_.go_reLoad)
        return callbacks_.go_reLoad();
    context_.log("change lan in this page");
    lan_chooseBox_cont();
}

} // namespace tolvank
