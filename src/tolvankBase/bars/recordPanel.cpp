/*
 * Guards the recorder with a small state machine: a button pressed in a state where it makes no
 * sense is ignored, and otherwise the state changes and the matching recorder call follows. `look`
 * derives the buttons' appearance from the state alone.
 */
#include "tolvankBase/bars/recordPanel.h"

namespace tolvank {

void RecordPanel::record_start() {
    // Allowed after a stop or a pause too, where it replaces the earlier recording.
    if (state_ == RecordState::recording || state_ == RecordState::recordPlay)
        return;
    state_ = RecordState::recording;
    recorder_.recordBtn();
    raised_ = true;
}

void RecordPanel::record_stop() {
    if (state_ != RecordState::recording)
        return;
    state_ = RecordState::recordStop;
    recorder_.recordStopBtn();
}

void RecordPanel::record_play() {
    if (state_ != RecordState::recordStop && state_ != RecordState::recordPause)
        return;
    state_ = RecordState::recordPlay;
    recorder_.playBtn();
}

void RecordPanel::record_pause() {
    if (state_ != RecordState::recordPlay)
        return;
    state_ = RecordState::recordPause;
    recorder_.pauseBtn();
}

// Works from every state. A running recording is stopped first, so that its file is completed;
// when idle, the recorder is not called at all.
void RecordPanel::record_close() {
    if (state_ == RecordState::recording)
        recorder_.recordStopBtn();
    else if (state_ == RecordState::recordPlay)
        recorder_.pauseBtn();
    state_ = RecordState::idle;
    raised_ = false;
}

RecordPanelLook RecordPanel::look() const {
    // Values stand in the order of the struct's fields, sparkles first. While idle, close is at 0
    // and only record is at full strength.
    switch (state_) {
    case RecordState::idle: return {false, 0, 1, 0.5F, 0.5F, 0.5F};
    case RecordState::recording: return {true, 1, 1, 1, 0.5F, 0.5F};
    case RecordState::recordStop: return {false, 1, 1, 0.5F, 1, 0.5F};
    case RecordState::recordPlay: return {false, 1, 0.5F, 0.5F, 0.5F, 1};
    case RecordState::recordPause: return {false, 1, 1, 0.5F, 1, 0.5F};
    }
    return {};
}

} // namespace tolvank
