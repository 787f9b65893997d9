// The recorder slots of the control bar's strip: each records the child's reading of the page in the narration
// language, plays it back and forgets it. The settings' tapes remember, per page and slot, which language a
// recording is in.
#pragma once

#include "engine/audio/recorder.h"
#include "engine/display/group.h"
#include "tolvankBase/services/long_press.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace tolvank {

class Settings;
class Recordings;
class PopCont;
struct BackAction;
class TweenRunner;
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
        const TweenRunner& TBT;
        PopCont& pop; ///< Asks before a recording is forgotten.
        BackAction& back;
    };

    /// Where the bar puts its three slots: on its strip, where the pickers stand, 74.9 apart once scaled.
    static constexpr std::array<Point, 3> barPlaces{{{388, 657}, {495, 657}, {602, 657}}};
    /// The parts stand this far from a slot's place, and the slot shows at this scale about its holder's origin.
    static constexpr Point partsOffset{361, 417};
    static constexpr float slotScale = 0.7f;

    /// Makes one slot into the holder for each place, transparent and waiting for the strip to open, and lists them
    /// in `recin_g`. A tap records, stops, plays or stops playing; a long press asks whether to forget the recording.
    RecorderBox(Needs needs, Group& holder, std::span<const Point> places = barPlaces);
    RecorderBox(const RecorderBox&) = delete;
    ~RecorderBox();

    /// The strip opens: each slot in use takes its state from the page's tape entry, written empty when missing.
    void load();
    /// A tap on slot `child_num`, from 1.
    void tap(int child_num);
    /// The OK of the delete prompt: the slot is empty again in the tapes. The file stays until the next recording.
    void deleteTape(int child_num);
    /// Stops a slot's playback, which shows its play mark again.
    void stopPlayback();
    /// The slots fade in as the strip opens and out as it closes; transparent ones take no touches.
    void fade(bool in);

    const RecorderSlot& slot(int child_num) const { return slots_.at(child_num - 1).state; }

private:
    struct Parts {
        std::array<Ref<>, 5> reIn_items_lan;  ///< The empty frame, the Chinese, English and Korean flags, the glow.
        std::array<Ref<>, 4> reIn_items_push; ///< Stop, play, record, blinking record.
    };
    struct Slot {
        RecorderSlot state;
        Parts parts;
        LongPress longPress;
        Timer blink;
    };

    void build(Slot& slot, Point place);
    void listen(int child_num);
    void longPush_act(int child_num);
    void paint(Slot& slot) const;
    void paintAll();

    Slot& entry(int child_num) { return slots_.at(child_num - 1); }
    RecorderSlot& at(int child_num) { return entry(child_num).state; }
    Recording& recordingOf(RecorderSlot& slot);
    int inUse() const;
    Language voice();
    File fileOf(int child_num) const;
    void act(int child_num);
    void readyToPlay(RecorderSlot& slot);
    void stopOtherPlayback();
    void record(int child_num);
    void play(int child_num);

    Needs needs_;
    std::vector<Slot> slots_;
};

} // namespace tolvank
