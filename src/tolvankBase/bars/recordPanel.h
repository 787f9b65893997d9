// The older bar's record panel at the right edge: record, stop, play, pause and close, driving the single-file
// recorder. The panel slides up while there is a recording to stop or play.
#pragma once

#include "tolvankBase/bars/recorder.h"

namespace tolvank {

enum class RecordState { idle, recording, recordStop, recordPlay, recordPause };

/// How the status painter shows each button, and whether the recording sparkles show.
struct RecordPanelLook {
    bool emitter;
    float close, record, stop, play, pause;
};

class RecordPanel {
public:
    explicit RecordPanel(SingleRecorder& recorder) : recorder_(recorder) {}

    void record_start();
    void record_stop();
    void record_play();
    void record_pause();
    /// Also run before every page turn.
    void record_close();

    RecordState state() const { return state_; }
    /// True once the panel has slid up by its gap, with stop, play and pause on the screen.
    bool raised() const { return raised_; }
    RecordPanelLook look() const;

private:
    SingleRecorder& recorder_;
    RecordState state_ = RecordState::idle;
    bool raised_ = false;
};

} // namespace tolvank
