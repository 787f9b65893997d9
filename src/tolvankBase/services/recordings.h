// What the app's voice recorders share.
#pragma once

#include "engine/time/scheduler.h"
#include "tolvankBase/services/design.h"

#include <string>

namespace engine {
class Engine;
}

namespace tolvank {

class Settings;
struct PictureBook;
struct SettingsRecord;

class Recordings {
public:
    Recordings(Engine& engine, Settings& settings, PictureBook& book);

    /// The extension of recording files: ".aif" on iOS and in the simulator, ".wav" elsewhere.
    const std::string recordFileStyle;

    /// The picture book's recorder slot that is being played back; 0 for none.
    int rec_playNow_childNum = 0;
    /// Ends that playback.
    Timer rec_playing_stopID;

    /// Stops the slots' playback, closes their strip, and stops and lists whatever they are recording.
    void rec_play_reset();

    /// Notes in the settings that this slot of the current page holds a recording in that language, or none.
    void putTape(int child_num, std::optional<Language> language);

private:
    void putTape(int child_num, std::optional<Language> language, SettingsRecord settings);

    Engine& engine_;
    Settings& settings_;
    PictureBook& book_;
};

} // namespace tolvank
