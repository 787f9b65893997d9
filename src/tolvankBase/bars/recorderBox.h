// The recorder slots of the control bar's strip: each records the child's reading of the page in the narration
// language, plays it back and forgets it. The settings' tapes remember, per page and slot, which language a
// recording is in.
#pragma once

#include "engine/audio/recorder.h"
#include "engine/display/group.h"
#include "tolvankBase/services/design.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace tolvank {

class Settings;
class Recordings;
struct PictureBook;

/// What a slot does at its next tap.
enum class TapeStatus { waitToMove, waitToRecord, nowRecording, waitToPlay, nowPlaying };

/// The small sign on a slot.
enum class SlotMark { stop, play, rec, rec_blink };

struct RecorderSlot {
    /// Carries the slot's `SlotRecording`: its number and its recording.
    Ref<Group> group;
    TapeStatus tape_status = TapeStatus::waitToMove;
    std::optional<Language> flag; ///< The language shown; none for the empty frame.
    float flagAlpha = 1;          ///< Half while recording.
    std::optional<SlotMark> mark;
    bool glow = false; ///< On while the slot records or plays.
    std::string sound_name;
};

class RecorderBox {
public:
    struct Needs {
        Engine& engine;
        Settings& settings;
        Recordings& recordings; ///< Its `rec_play_reset` reaches the slots through `recin_g` of the book's controls.
        PictureBook& book;      ///< `curPage` names the page that is recorded; `recordAvailHowmany` the slots in use.
    };

    /// Makes the slots into the holder, waiting for the strip to open, and lists them in `recin_g`.
    RecorderBox(Needs needs, Group& holder, int slots = 3);
    RecorderBox(const RecorderBox&) = delete;
    ~RecorderBox();

    /// The strip opens: each slot in use takes its state from the page's tape entry, written empty when missing.
    void load();
    /// A tap on slot `child_num`, from 1.
    void tap(int child_num);
    /// The OK of the delete prompt: the slot is empty again in the tapes. The file stays until the next recording.
    void deleteTape(int child_num);

    const RecorderSlot& slot(int child_num) const { return slots_.at(child_num - 1); }

private:
    RecorderSlot& at(int child_num) { return slots_.at(child_num - 1); }
    Recording& recordingOf(RecorderSlot& slot);
    int inUse() const;
    Language voice();
    File fileOf(int child_num) const;
    void readyToPlay(RecorderSlot& slot);
    void stopOtherPlayback();
    void record(int child_num);
    void play(int child_num);

    Needs needs_;
    std::vector<RecorderSlot> slots_;
};

} // namespace tolvank
