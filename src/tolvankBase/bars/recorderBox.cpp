#include "tolvankBase/bars/recorderBox.h"

#include "engine/engine.h"
#include "tolvankBase/services/picture_book.h"
#include "tolvankBase/services/recordings.h"
#include "tolvankBase/services/soundBasket.h"
#include "tolvankBase/text/book_language.h"

#include <algorithm>

namespace tolvank {

RecorderBox::RecorderBox(Needs needs, Group& holder, int slots) : needs_(needs) {
    auto& recin_g = needs_.book.ui.recin_g;
    recin_g.clear();
    for (int number = 1; number <= slots; ++number) {
        auto group = holder.add<Group>();
        group->attach<SlotRecording>().child_num = number;
        recin_g.emplace_back(group);
        slots_.push_back({.group = group});
    }
}

RecorderBox::~RecorderBox() {
    needs_.recordings.rec_playing_stopID.cancel();
    needs_.book.ui.recin_g.clear();
}

Recording& RecorderBox::recordingOf(RecorderSlot& slot) {
    return slot.group->attached<SlotRecording>()->r;
}

int RecorderBox::inUse() const {
    return std::clamp(needs_.book.recordAvailHowmany, 0, static_cast<int>(slots_.size()));
}

Language RecorderBox::voice() {
    return readBookLanguages(needs_.settings).voice;
}

File RecorderBox::fileOf(int child_num) const {
    return {"t_" + std::to_string(needs_.book.curPage) + "_" + std::to_string(child_num) +
                needs_.recordings.recordFileStyle,
            Folder::documents};
}

void RecorderBox::load() {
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
        const auto language = n <= static_cast<int>(kept.size()) ? kept[n - 1] : std::nullopt;
        slot.flag = language ? std::optional(bookLanguage(language)) : std::nullopt;
        slot.flagAlpha = 1;
        slot.glow = false;
        slot.tape_status = language ? TapeStatus::waitToPlay : TapeStatus::waitToRecord;
        slot.mark = language ? SlotMark::play : SlotMark::rec;
    }
}

void RecorderBox::readyToPlay(RecorderSlot& slot) {
    slot.mark = SlotMark::play;
    slot.glow = false;
    slot.tape_status = TapeStatus::waitToPlay;
}

void RecorderBox::stopOtherPlayback() {
    auto& recordings = needs_.recordings;
    if (recordings.rec_playNow_childNum >= 1 && recordings.rec_playNow_childNum <= static_cast<int>(slots_.size()))
        readyToPlay(at(recordings.rec_playNow_childNum));
    needs_.engine.mixer.stop(rec_channel);
    recordings.rec_playing_stopID.cancel();
    recordings.rec_playNow_childNum = 0;
}

void RecorderBox::tap(int child_num) {
    switch (at(child_num).tape_status) {
    case TapeStatus::waitToMove: return;
    case TapeStatus::waitToRecord: return record(child_num);
    case TapeStatus::nowRecording: {
        auto& slot = at(child_num);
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
    recordings.rec_playing_stopID = needs_.engine.scheduler.after(sound->length(), [this] {
        auto& playing = needs_.recordings.rec_playNow_childNum;
        if (playing >= 1 && playing <= static_cast<int>(slots_.size()))
            readyToPlay(at(playing));
        playing = 0;
    });
    recordings.rec_playNow_childNum = child_num;
    slot.tape_status = TapeStatus::nowPlaying;
}

void RecorderBox::deleteTape(int child_num) {
    needs_.recordings.putTape(child_num, std::nullopt);
    auto& slot = at(child_num);
    slot.tape_status = TapeStatus::waitToRecord;
    slot.mark = SlotMark::rec;
    slot.flag.reset();
    slot.flagAlpha = 1;
}

} // namespace tolvank
