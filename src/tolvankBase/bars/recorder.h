// The older bar's recorder: one file for every page and book, each new recording replacing the last.
#pragma once

#include "engine/audio/recorder.h"
#include "tolvankBase/services/design.h"

#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace tolvank {

class SingleRecorder {
public:
    /// Chooses the file's name for the platform and makes the recorder. Nothing is recorded yet.
    explicit SingleRecorder(Engine& engine);
    SingleRecorder(const SingleRecorder&) = delete;
    /// Stops its playback, whose end would otherwise find it gone.
    ~SingleRecorder();

    /// Starts recording over whatever the file held.
    void recordBtn();
    /// The file is complete from then on.
    void recordStopBtn();
    /// Plays the file once on a free channel, from its start. Without a file it only says so in the log.
    void playBtn();
    /// Leaves a running playback alone: the bar's panel shows the pause, the sound plays to its end.
    void pauseBtn() {}

    /// "testfile", with ".aif" on iOS and in the simulator and ".wav" on Android.
    const std::string& dataFileName() const { return dataFileName_; }
    bool fSoundPlaying() const { return fSoundPlaying_; }
    bool isRecording() const { return r_.isRecording(); }

private:
    Engine& engine_;
    std::string dataFileName_;
    Recording r_;
    bool fSoundPlaying_ = false;
    std::optional<int> playbackChannel_;
};

} // namespace tolvank
