/*
 * Records to and plays from a single file in the documents folder, whose name is settled once at
 * construction. Recording and playback meet only in that file, so it must have been stopped, and
 * thus completed, before it is played.
 */
#include "tolvankBase/bars/recorder.h"

#include "engine/engine.h"

namespace tolvank {

namespace {

std::string fileNameOn(const Device& device, const Log& log) {
    std::string name = "testfile";
    switch (device.platform) {
    case Platform::simulator:
    case Platform::ios: return name + ".aif";
    case Platform::android: return name + ".wav";
    // Leaves the switch and returns the bare name, without an ending.
    case Platform::desktop: log("Unknown OS {}", device.platformName());
    }
    return name;
}

} // namespace

SingleRecorder::SingleRecorder(Engine& engine) : engine_(engine), dataFileName_(fileNameOn(engine.device, engine.log)) {
    engine_.log("recorder file : {}", dataFileName_);
}

SingleRecorder::~SingleRecorder() {
    if (fSoundPlaying_ && playbackChannel_)
        engine_.mixer.stop(*playbackChannel_);
}

void SingleRecorder::recordBtn() {
    engine_.log("recordBtn : recording start");
    fSoundPlaying_ = false;
    r_ = engine_.recorder.start({dataFileName_, Folder::documents});
}

void SingleRecorder::recordStopBtn() {
    r_.stop();
}

void SingleRecorder::playBtn() {
    // Loaded at every play, since `recordBtn` may have replaced the content since the last one.
    auto sound = engine_.mixer.loadStream({dataFileName_, Folder::documents});
    if (!sound) {
        engine_.log("recorder : there is no recording to play yet");
        return;
    }
    playbackChannel_ = engine_.mixer.play(*sound, {.onComplete = [this] { fSoundPlaying_ = false; }});
    // `play` may give no channel; the flag then stays false, as no completion would come to clear
    // it.
    fSoundPlaying_ = playbackChannel_.has_value();
}

} // namespace tolvank
