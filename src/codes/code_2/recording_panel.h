// The child's own recordings of a book: up to five, each listed by the parts at which it started and ended.
#pragma once

#include "codes/code_2/playback.h"
#include "engine/audio/recorder.h"
#include "engine/display/text.h"

namespace app {

/// A column drops down from under the record button: the list, the playback buttons, or the recording sign. Buttons
/// only set the status; a 10 ms poll runs the handler of each new one.
class RecordingPanel {
public:
    enum class Status { wait, idle, ready, recording, play, pause, resume, stop };

    /// Makes the book's `recordSet` when it has none, and saves it at once.
    RecordingPanel(SharedContext& context, int book, Playback& playback, const Ref<Group>& layer,
                   const Ref<>& btn_record, std::function<bool()> enabled);
    RecordingPanel(const RecordingPanel&) = delete;

    /// `record_cont_set` and `write_nameSet`: wires the buttons and starts the status poll.
    void start();
    /// Part of the entry animation.
    void stage_ready();
    /// Run by the watcher.
    void recordTime_check();

    /// Saves the list, as every way out of the reader does.
    void getRecordData_in();
    /// Stops a recording and any playback.
    void stopAll();

    Status status() const { return status_; }
    const RecordSet& recordSet() const { return record_data; }

private:
    struct Column {
        Ref<Group> group;
        float hidden;
    };

    std::string fileOf(int slot) const;
    void record_slot_check(bool show);
    void slide(const Column& column, bool show) const;
    void write_nameSet();
    void poll();
    void stopSteps();

    void record_status_record();
    void record_status_play();
    void record_status_pause();
    void record_status_resume();
    void record_status_stop();
    void deleteChosen();
    void pulse() const;

    SharedContext& context_;
    const TweenRunner& TBT = context_.TBT;
    const int book_;
    Playback& playback_;
    std::function<bool()> enabled_;
    RecordData allRecords_; // As on entry; this book's entry is `record_data`.
    RecordSet record_data;
    int record_nowPlayCount = 1;
    Status status_ = Status::idle;
    Status status_now = Status::wait;
    bool everPlayed_ = false;
    bool reportedFailure_ = false;
    Recording recordThis;
    std::optional<std::chrono::system_clock::time_point> recordStart_;
    std::chrono::system_clock::time_point entry_;

    Ref<> btn_record;
    Ref<Group> g_record;
    Column g_slots, g_btns, g_btns_r;
    Ref<> r_btn_add, r_btn_play, r_btn_pause, r_recording;
    std::array<Ref<>, RecordSet::slotCount> slotButtons_;
    std::array<Ref<Text>, RecordSet::slotCount> labels_;
    Ref<Text> r_recording_time;
};

} // namespace app
