/*
 * Records and plays through a recorder with a single file: a new recording overwrites the last,
 * playback ends by itself, and the platform decides the file's extension.
 */
#include "tests/support/engine/test_engine.h"
#include "tolvankBase/bars/recorder.h"

#include <gmock/gmock.h>

namespace tolvank {
namespace {

struct SingleFile : testing::Test, tests::TestEngine {
    // Android fixes the name to testfile.wav, which fileSize() relies on.
    SingleFile() : tests::TestEngine({.device = {.platform = Platform::android}}) {}

    void record(Milliseconds length) {
        recorder.recordBtn();
        // Recorded time comes from the engine's recorder, not from wait().
        engine.recorder.advance(length);
        recorder.recordStopBtn();
    }
    std::uintmax_t fileSize() const {
        // Throws if nothing was written, so an absent recording fails the test instead of counting
        // as 0 bytes.
        return std::filesystem::file_size(files.path({"testfile.wav", Folder::documents}));
    }

    SingleRecorder recorder{engine};
};

TEST_F(SingleFile, PlaysTheLatestRecordingToItsEnd) {
    record(2s);
    const auto first = fileSize();
    record(500ms);
    EXPECT_LT(fileSize(), first) << "the second recording replaces the first";
    recorder.playBtn();
    EXPECT_TRUE(recorder.fSoundPlaying());
    wait(300ms);
    EXPECT_TRUE(recorder.fSoundPlaying());
    recorder.pauseBtn();
    EXPECT_TRUE(recorder.fSoundPlaying()) << "pause leaves the playback alone";
    // 300 of the second recording's 500 ms have played, so it ends well within 1 s; the first
    // one's 2 s would not.
    EXPECT_TRUE(waitUntil([&] { return !recorder.fSoundPlaying(); }, 1s));
}

TEST_F(SingleFile, WithoutARecordingPlayOnlyLogs) {
    recorder.playBtn();
    EXPECT_FALSE(recorder.fSoundPlaying());
    EXPECT_EQ(logged("there is no recording to play yet"), 1);
    record(200ms);
    recorder.playBtn();
    EXPECT_TRUE(recorder.fSoundPlaying());
}

TEST(SingleFileName, FollowsThePlatform) {
    struct Case {
        Platform platform;
        const char* name;
    };
    for (const auto& [platform, name] :
         {Case{Platform::ios, "testfile.aif"}, Case{Platform::simulator, "testfile.aif"},
          Case{Platform::android, "testfile.wav"}, Case{Platform::desktop, "testfile"}}) {
        tests::TestEngine test({.device = {.platform = platform}});
        EXPECT_EQ(SingleRecorder{test.engine}.dataFileName(), name);
        // Desktop is the one case that gets no extension, and the one that logs.
        EXPECT_EQ(test.logged("Unknown OS"), platform == Platform::desktop ? 1 : 0);
    }
}

} // namespace
} // namespace tolvank
