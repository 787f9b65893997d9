/*
 * Runs a row of recorder slots as small state machines whose `tape_status` decides what the next
 * tap does. The constructor builds a group of stacked images for each place and hooks up its
 * touches; `load` then fills the slots in use from the saved tapes of the current page. A tap goes
 * through `act`, which changes the `RecorderSlot` fields, and `paintAll` turns these into alpha
 * and visibility. The number of the playing slot and its stop timer sit in the shared
 * `Recordings`, which keeps playback to one slot at a time; 0 there means that none plays.
 */
#include "tolvankBase/bars/recorderBox.h"

#include "engine/display/image.h"
#include "engine/engine.h"
#include "tolvankBase/bars/ask.h"
#include "tolvankBase/services/picture_book.h"
#include "tolvankBase/services/popCont.h"
#include "tolvankBase/services/recordings.h"
#include "tolvankBase/services/soundBasket.h"
#include "tolvankBase/text/book_language.h"

#include <algorithm>

namespace tolvank {

namespace {

constexpr Size flagSize{81, 81};
constexpr Size glowSize{89, 86};
constexpr Size markSize{41, 42};

/// The item of the language display: the empty frame, or the flag of the recording's language.
std::size_t flagItem(const RecorderSlot& slot) {
    if (!slot.flag)
        return 0;
    // The numbers are indexes into `reIn_items_lan`. Both `en` and `vi` leave the switch and get
    // item 2, the English flag.
    switch (bookLanguage(slot.flag)) {
    case Language::ch: return 1;
    case Language::ko: return 3;
    case Language::en:
    case Language::vi: break;
    }
    return 2;
}

} // namespace

RecorderBox::RecorderBox(Needs needs, Group& holder, std::span<const Point> places) : needs_(needs) {
    auto& recin_g = needs_.book.ui.recin_g;
    // Groups left in the list by an earlier box would shift it, and slot n has to stand at index n
    // - 1.
    recin_g.clear();
    slots_.reserve(places.size()); // The slots' timers hold on to them.
    for (const Point place : places) {
        auto& slot = slots_.emplace_back();
        // The slot is already in the vector here, so the first one gets number 1, which `entry`
        // turns back into index 0.
        const int number = static_cast<int>(slots_.size());
        slot.state.group = named("recin_" + std::to_string(number), holder.add<Group>());
        slot.state.group->attach<SlotRecording>().child_num = number;
        recin_g.emplace_back(slot.state.group);
        build(slot, place);
        listen(number);
    }
}

void RecorderBox::build(Slot& slot, Point place) {
    const auto& group = slot.state.group;
    // The sum is in the group's own units, before scaling. For the first bar place it gives (388 +
    // 361, 657 + 417) = (749, 1074), which `slotScale` brings to about (524, 752) on the screen.
    const Point centre = place + partsOffset;
    const auto image = [&](std::string_view name, const char* file, Size size) {
        return Ref<>(named(std::move(name), group->add<Image>(File{std::string("imgAdd/mainUI/") + file},
                                                              Frame{centre.x, centre.y, size.width, size.height})));
    };
    // The glow lies behind the flags, so that the flag of the language being recorded shows through it.
    const auto glow = image("recIn_effect", "btn_effect.png", glowSize);
    // `paint` relies on this order, not on the stacking: items 0 to 3 answer to `flagItem`, and
    // the glow, though added first, is item 4.
    slot.parts.reIn_items_lan = {image("recIn_box", "recIn_box.png", flagSize),
                                 image("recIn_ch", "lan_ch.png", flagSize), image("recIn_en", "lan_en.png", flagSize),
                                 image("recIn_ko", "lan_ko.png", flagSize), glow};
    // The order follows `SlotMark`, since `paint` compares a mark's enum value with the index.
    slot.parts.reIn_items_push = {
        image("recIn_stop", "push_stop.png", markSize), image("recIn_play", "push_play.png", markSize),
        image("recIn_rec_2", "push_rec.png", markSize), image("recIn_rec_blink", "push_rec.png", markSize)};
    group->setScale(slotScale);
    group->alpha = 0;
    paint(slot);

    const Ref<> blinking = slot.parts.reIn_items_push[3];
    // The pulse repeats whether or not the mark shows; `paint` makes it visible for `rec_blink`
    // alone, so recording needs no timer of its own to start or stop.
    slot.blink = needs_.engine.scheduler.every(1000ms, [this, blinking] {
        needs_.TBT.move(blinking, {{.a = 0.5f, .e = Ease::outQuad}, {.t = 200ms, .e = Ease::outQuad, .d = 300ms}});
    });
}

// The slot keeps the press watcher of every button, but neither shrinks, clicks nor measures the release.
void RecorderBox::listen(int child_num) {
    const Ref<Group> group = at(child_num).group;
    group->onTouch([this, child_num, group](const TouchEvent& event) {
        auto& touches = group->display().touches();
        auto& slot = entry(child_num);
        if (event.phase == TouchPhase::began) {
            for (const auto& part : slot.parts.reIn_items_lan)
                needs_.TBT.cancelAllTransitions(part);
            slot.longPress.press(needs_.engine.scheduler, [this, child_num] { longPush_act(child_num); });
            // The focus ties the coming release to this press; a release while another object has
            // the focus is ignored below.
            touches.setFocus(group);
        } else if (event.isRelease() && touches.focus() == group) {
            slot.longPress.release();
            touches.clearFocus();
            // A long press that has fired has already opened the prompt, so its release must not
            // act as a tap as well.
            if (!slot.longPress.longPush())
                tap(child_num);
        }
        return true;
    });
}

void RecorderBox::longPush_act(int child_num) {
    ask(needs_.pop, needs_.back, Message::alert_record, [this, child_num] { deleteTape(child_num); });
}

void RecorderBox::fade(bool in) {
    for (const auto& slot : slots_)
        needs_.TBT.move(slot.state.group,
                        {{.xs = slotScale, .ys = slotScale, .a = in ? 1.f : 0.f, .e = Ease::outQuad}});
}

// Projects the state onto the images and changes no state. An unset `mark` matches no index and
// hides the four signs, which is how a slot looks before `load` reaches it.
void RecorderBox::paint(Slot& slot) const {
    const auto& state = slot.state;
    const std::size_t lan = flagItem(state);
    for (std::size_t item = 0; item < 4; ++item)
        slot.parts.reIn_items_lan[item]->alpha = item == lan ? state.flagAlpha : 0;
    slot.parts.reIn_items_lan[4]->alpha = state.glow ? 1 : 0;
    for (std::size_t mark = 0; mark < slot.parts.reIn_items_push.size(); ++mark)
        slot.parts.reIn_items_push[mark]->isVisible = state.mark && static_cast<std::size_t>(*state.mark) == mark;
}

void RecorderBox::paintAll() {
    for (auto& slot : slots_)
        paint(slot);
}

// The stop timer's callback captures this box, so it has to be cancelled before the slots go.
RecorderBox::~RecorderBox() {
    for (const auto& slot : slots_)
        if (slot.state.group)
            slot.state.group->removeSelf();
    needs_.recordings.rec_playing_stopID.cancel();
    needs_.book.ui.recin_g.clear();
}

Recording& RecorderBox::recordingOf(RecorderSlot& slot) {
    return slot.group->attached<SlotRecording>()->r;
}

// The clamp keeps loops over 1 to `inUse()` within `slots_`: a setting of 5 with three places
// gives 3, and a negative one gives 0.
int RecorderBox::inUse() const {
    return std::clamp(needs_.book.recordAvailHowmany, 0, static_cast<int>(slots_.size()));
}

Language RecorderBox::voice() {
    return readBookLanguages(needs_.settings).voice;
}

// Page 5, slot 2 gives "t_5_2" followed by the record file style. `record` and `play` both come
// here, so a slot finds its own file and a new recording on the same page and slot reuses the
// name.
File RecorderBox::fileOf(int child_num) const {
    return {"t_" + std::to_string(needs_.book.curPage) + "_" + std::to_string(child_num) +
                needs_.recordings.recordFileStyle,
            Folder::documents};
}

void RecorderBox::load() {
    // This is a local copy, so `entry` stays valid while `putTape` writes the missing entry, and
    // the loop below still sees the page as empty.
    const auto tapes = needs_.settings.read(pictureBookIdentity).tapes;
    const auto entry = tapes.find(needs_.book.curPage);
    if (entry == tapes.end())
        for (int n = 1; n <= inUse(); ++n)
            needs_.recordings.putTape(n, std::nullopt);
    for (int n = 1; n <= inUse(); ++n) {
        auto& slot = at(n);
        if (recordingOf(slot).isRecording())
            continue; // Recording went on while the strip was closed.
        const auto& kept = entry == tapes.end() ? std::vector<std::optional<Language>>{} : entry->second;
        // A kept list may be shorter than the slots in use: with two entries, slot 3 counts as
        // empty and waits to record.
        const auto language = n <= static_cast<int>(kept.size()) ? kept[n - 1] : std::nullopt;
        slot.flag = language ? std::optional(bookLanguage(language)) : std::nullopt;
        slot.flagAlpha = 1;
        slot.glow = false;
        slot.tape_status = language ? TapeStatus::waitToPlay : TapeStatus::waitToRecord;
        slot.mark = language ? SlotMark::play : SlotMark::rec;
    }
    paintAll();
}

void RecorderBox::readyToPlay(RecorderSlot& slot) {
    slot.mark = SlotMark::play;
    slot.glow = false;
    slot.tape_status = TapeStatus::waitToPlay;
}

// Resets whichever slot is playing, which may be the caller's own. The range check skips 0, and
// the timer is cancelled so that it cannot later end a different playback early. It does not
// paint; callers do.
void RecorderBox::stopOtherPlayback() {
    auto& recordings = needs_.recordings;
    if (recordings.rec_playNow_childNum >= 1 && recordings.rec_playNow_childNum <= static_cast<int>(slots_.size()))
        readyToPlay(at(recordings.rec_playNow_childNum));
    needs_.engine.mixer.stop(rec_channel);
    recordings.rec_playing_stopID.cancel();
    recordings.rec_playNow_childNum = 0;
}

void RecorderBox::stopPlayback() {
    stopOtherPlayback();
    paintAll();
}

void RecorderBox::tap(int child_num) {
    act(child_num);
    paintAll();
}

void RecorderBox::act(int child_num) {
    switch (at(child_num).tape_status) {
    case TapeStatus::waitToMove: return;
    case TapeStatus::waitToRecord: return record(child_num);
    case TapeStatus::nowRecording: {
        auto& slot = at(child_num);
        // The language is read again at the stop, so flag and tape carry the voice setting of this
        // moment and not of the start.
        const auto language = voice();
        slot.flag = language;
        slot.flagAlpha = 1;
        needs_.recordings.putTape(child_num, language);
        recordingOf(slot).stop();
        readyToPlay(slot);
        return;
    }
    case TapeStatus::waitToPlay: return play(child_num);
    case TapeStatus::nowPlaying:
        stopOtherPlayback();
        // `stopOtherPlayback` resets the slot that the shared number names; this call makes the
        // tapped slot ready even when that number no longer points to it.
        readyToPlay(at(child_num));
        return;
    }
}

void RecorderBox::record(int child_num) {
    auto& slot = at(child_num);
    slot.flag = voice();
    slot.flagAlpha = 0.5F;
    slot.mark = SlotMark::rec_blink;
    slot.glow = true;
    stopOtherPlayback();
    // A recording still running in another slot is finished as if it had been tapped: it gets its
    // tape entry and full flag and becomes playable before the new one starts. The slot being
    // started gets its tape entry when it stops.
    for (int n = 1; n <= inUse(); ++n) {
        auto& other = at(n);
        if (n == child_num || !recordingOf(other).isRecording())
            continue;
        recordingOf(other).stop();
        other.flag = voice();
        other.flagAlpha = 1;
        needs_.recordings.putTape(n, other.flag);
        readyToPlay(other);
    }
    const auto file = fileOf(child_num);
    slot.sound_name = file.name;
    recordingOf(slot) = needs_.engine.recorder.start(file);
    slot.tape_status = TapeStatus::nowRecording;
}

void RecorderBox::play(int child_num) {
    auto& slot = at(child_num);
    stopOtherPlayback();
    const auto sound = needs_.engine.mixer.loadStream(fileOf(child_num));
    if (!sound) {
        // The tapes name a recording whose file has gone: the slot stays ready, and nothing else changes.
        needs_.engine.log("recorder slot {} : no recording in {}", child_num, fileOf(child_num).name);
        return;
    }
    slot.glow = true;
    slot.mark = SlotMark::stop;
    needs_.engine.mixer.play(*sound, {.channel = rec_channel});
    auto& recordings = needs_.recordings;
    // The callback looks up the playing number when it fires and paints by itself, since no tap is
    // there to do it.
    recordings.rec_playing_stopID = needs_.engine.scheduler.after(sound->length(), [this] {
        auto& playing = needs_.recordings.rec_playNow_childNum;
        if (playing >= 1 && playing <= static_cast<int>(slots_.size()))
            readyToPlay(at(playing));
        playing = 0;
        paintAll();
    });
    recordings.rec_playNow_childNum = child_num;
    slot.tape_status = TapeStatus::nowPlaying;
}

void RecorderBox::deleteTape(int child_num) {
    auto& slot = at(child_num);
    // What is forgotten neither goes on recording nor playing.
    recordingOf(slot).stop();
    // This must precede the changes below, because stopping playback sets the slot to
    // `waitToPlay`, which would offer a deleted recording for playing.
    if (needs_.recordings.rec_playNow_childNum == child_num)
        stopOtherPlayback();
    needs_.recordings.putTape(child_num, std::nullopt);
    slot.tape_status = TapeStatus::waitToRecord;
    slot.mark = SlotMark::rec;
    slot.flag.reset();
    slot.flagAlpha = 1;
    slot.glow = false;
    paintAll();
}

} // namespace tolvank
