/*
 * Records a constant level through a pretend microphone and reads the files back with the mixer,
 * so that length and samples can be compared exactly. The fixture notes whether the microphone is
 * open, and speak supplies samples and time together. The tests then end recordings in different
 * ways: by stop, by dropping the handle, by destroying the recorder, by a full disk or not at all.
 */
#include "engine/audio/recorder.h"
#include "tests/engine/audio/tones.h"
#include "tests/support/full_disk.h"

namespace engine {
namespace {

using tests::FullDisk;

struct Recordings : MixerTest {
    Recordings() {
        recorder.microphone = {.open = [this] { return microphoneOpen = true; },
                               .close = [this] { microphoneOpen = false; }};
    }

    /// A steady quarter of full scale.
    void speak(Milliseconds time) {
        // Works in blocks of 10 ms, so other times are rounded up. Samples of 8192 out of 32768
        // are the 0.25 expected later.
        for (; time > 0ms; time -= 10ms) {
            recorder.feed(std::vector<std::int16_t>(sampleRate / 100, 8192));
            recorder.advance(10ms);
        }
    }
    Milliseconds length(const File& file) const { return mixer.loadStream(file).value().length(); }

    // Declared before the recorder, so it still exists if the recorder closes the microphone while
    // being destroyed.
    bool microphoneOpen = false;
    Recorder recorder{files, log};
    const File take{"takes/1.wav", Folder::documents};
};

TEST_F(Recordings, HoldWhatWasSaidInTheFormatOfTheirName) {
    for (const auto& [name, mark] : {std::pair{"a.wav", "WAVE"}, {"a.aif", "AIFF"}, {"testfile", "WAVE"}}) {
        const File file{name, Folder::documents};
        speak(100ms);
        auto recording = recorder.start(file);
        speak(530ms);
        recording.stop();
        speak(100ms);

        // In both formats the type stands at byte 8 of the file. A name without an extension gives
        // WAVE.
        EXPECT_EQ(files.read(file)->substr(8, 4), mark);
        // What was said before the start and after the stop must not count.
        EXPECT_EQ(length(file), 530ms);
        mixer.play(*mixer.loadStream(file));
        EXPECT_THAT(listen(530ms).left, testing::Each(0.25f));
    }
    EXPECT_THAT(lines, testing::IsEmpty());
}

TEST_F(Recordings, KeepTheMicrophoneOpenOnlyWhileOneRuns) {
    auto first = recorder.start(take);
    {
        const auto second = recorder.start({"2.wav", Folder::documents});
        speak(50ms);
        // Assigning an empty handle ends the first recording, but the second still needs the
        // microphone.
        first = {};
        EXPECT_TRUE(microphoneOpen);
        EXPECT_TRUE(second.isRecording());
        speak(50ms);
    }
    EXPECT_FALSE(microphoneOpen);
    EXPECT_EQ(length(take), 50ms);
    EXPECT_EQ(length({"2.wav", Folder::documents}), 100ms);
}

TEST_F(Recordings, AreSilentWithoutAMicrophone) {
    recorder.microphone.open = [] { return false; };
    auto recording = recorder.start(take);
    // Time alone drives the silence, and 1000 steps of 1 ms must add up to exactly 1 s.
    for (int i = 0; i < 1000; ++i)
        recorder.advance(1ms);
    recording.stop();

    EXPECT_EQ(logged("no microphone"), 1);
    EXPECT_EQ(length(take), 1s);
    mixer.play(*mixer.loadStream(take));
    EXPECT_THAT(listen(1s).left, testing::Each(0));
}

TEST_F(Recordings, CanBeReadIfTheyAreNeverClosed) {
    for (const auto& file : {take, File{"1.aif", Folder::documents}}) {
        const auto recording = recorder.start(file);
        speak(1100ms);
        // The handle is still alive here, so the file has to be readable while it grows; at most
        // the last 200 ms may be absent.
        EXPECT_GE(length(file), 900ms);
    }
}

TEST_F(Recordings, AreCompletedByARecorderThatEndsFirst) {
    Recording recording;
    {
        Recorder shortLived(files, log);
        recording = shortLived.start(take);
        shortLived.advance(70ms);
    }
    // The handle outlives its recorder and must notice that the recording is over.
    EXPECT_FALSE(recording.isRecording());
    EXPECT_EQ(length(take), 70ms);
}

TEST_F(Recordings, StopOnAFullDiskAndHarmNothingEarlier) {
    auto recording = recorder.start(take);
    {
        // One second of two-byte samples and one byte more, so the disk does not fill up at the
        // end of a whole sample.
        const FullDisk disk(sampleRate * sizeof(std::int16_t) + 1);
        speak(2s);
    }
    EXPECT_FALSE(recording.isRecording());
    EXPECT_FALSE(microphoneOpen);
    EXPECT_EQ(logged(take.name), 1);
    EXPECT_EQ(length(take), 1s);
    {
        const FullDisk disk(0);
        // Same file as before: a start that fails must leave the earlier second intact and no
        // partial file behind.
        recording = recorder.start(take);
    }
    EXPECT_FALSE(recording.isRecording());
    EXPECT_FALSE(microphoneOpen);
    EXPECT_EQ(logged(take.name), 2);
    EXPECT_EQ(length(take), 1s);
    EXPECT_FALSE(files.exists({take.name + ".new", take.folder}));
}

} // namespace
} // namespace engine
