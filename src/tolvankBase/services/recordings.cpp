/*
 * Winds down the picture book's recorder slots and keeps the list of which slots hold a recording.
 * `rec_play_reset` ends playback first, then stops each running recording and passes it to
 * `putTape`, which files the language under the current page and slot number.
 */
#include "tolvankBase/services/recordings.h"

#include "engine/engine.h"
#include "tolvankBase/services/picture_book.h"
#include "tolvankBase/services/settings.h"
#include "tolvankBase/services/soundBasket.h"

namespace tolvank {

namespace {

const char* fileStyleOn(const Device& device, const Log& log) {
    switch (device.platform) {
    case Platform::simulator:
    case Platform::ios: return ".aif";
    case Platform::android: break;
    // Logs and then leaves the switch like Android, so the desktop also gets ".wav".
    case Platform::desktop: log("Unknown OS {}", device.platformName());
    }
    return ".wav";
}

} // namespace

Recordings::Recordings(Engine& engine, Settings& settings, PictureBook& book)
    : recordFileStyle(fileStyleOn(engine.device, engine.log)), engine_(engine), settings_(settings), book_(book) {}

void Recordings::rec_play_reset() {
    engine_.mixer.stop(rec_channel);
    // `btn_rec_cont` is a toggle: called while the strip is closed, it would open it.
    if (book_.ui.recorderStripShows && book_.ui.btn_rec_cont)
        book_.ui.btn_rec_cont();
    rec_playing_stopID.cancel();

    for (int position = 1; const auto& slot : book_.ui.recin_g) {
        // `position` advances for empty slots too. Slots past `recordAvailHowmany`, null ones and
        // those without an attached recording are passed over.
        auto* recording = position++ <= book_.recordAvailHowmany && slot ? slot->attached<SlotRecording>() : nullptr;
        if (recording && recording->r.isRecording()) {
            recording->r.stop();
            // Read anew for each slot, because `putTape` writes the whole list back: an older copy
            // would wipe out the entry of the slot before.
            auto settings = settings_.read(serviceIdentity);
            const auto voice = settings.voice;
            putTape(recording->child_num, voice, std::move(settings));
        }
    }
    rec_playNow_childNum = 0;
}

void Recordings::putTape(int child_num, std::optional<Language> language) {
    putTape(child_num, language, settings_.read(pictureBookIdentity));
}

void Recordings::putTape(int child_num, std::optional<Language> language, SettingsRecord settings) {
    // Slots count from 1, and `child_num - 1` is used as an index below.
    if (child_num < 1)
        return engine_.log("putTape : no slot {}", child_num);
    auto& tapes = settings.tapes;
    auto& slots = tapes[book_.curPage];
    // Grows the list but never shrinks it, and new entries hold no language. With 3 slots
    // available, slot 5 and an empty list, the size becomes 5.
    slots.resize(std::max<std::size_t>(slots.size(), std::max(book_.recordAvailHowmany, child_num)));
    slots.at(child_num - 1) = language;
    settings_.put(setting::tapes, tapes);
}

} // namespace tolvank
