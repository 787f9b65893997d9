/*
 * Walks RecordPanel through its states with a real SingleRecorder on the test engine, checking
 * after each call both the panel's state and what the recorder is doing. A call that has no move
 * from the present state must leave it unchanged.
 */
#include "tests/support/engine/test_engine.h"
#include "tolvankBase/bars/recordPanel.h"

#include <gmock/gmock.h>

namespace tolvank {
namespace {

struct Panel : testing::Test, tests::TestEngine {
    Panel() : tests::TestEngine({.device = {.platform = Platform::android}}) {}

    // The panel is built on the recorder and the recorder on the engine from the base class, so
    // this order of declaration matters.
    SingleRecorder recorder{engine};
    RecordPanel panel{recorder};
};

TEST_F(Panel, FollowsItsTableAndIgnoresTheDashes) {
    using enum RecordState;
    EXPECT_EQ(panel.look().close, 0) << "the close button is invisible while idle";
    panel.record_stop();
    panel.record_play();
    panel.record_pause();
    EXPECT_EQ(panel.state(), idle);
    EXPECT_FALSE(panel.raised());

    panel.record_start();
    EXPECT_EQ(panel.state(), recording);
    EXPECT_TRUE(panel.raised());
    EXPECT_TRUE(panel.look().emitter);
    EXPECT_TRUE(recorder.isRecording());
    panel.record_play();
    EXPECT_EQ(panel.state(), recording);
    // Gives the recording 300 ms of sound, well within the 1 s allowed below for its playback to
    // end.
    engine.recorder.advance(300ms);
    panel.record_stop();
    EXPECT_EQ(panel.state(), recordStop);
    EXPECT_FALSE(recorder.isRecording());

    panel.record_play();
    EXPECT_EQ(panel.state(), recordPlay);
    EXPECT_TRUE(recorder.fSoundPlaying());
    EXPECT_EQ(panel.look().pause, 1);
    panel.record_start();
    EXPECT_EQ(panel.state(), recordPlay) << "no recording over a playback";
    // A playback that ends by itself leaves the pause lit.
    EXPECT_TRUE(waitUntil([&] { return !recorder.fSoundPlaying(); }, 1s));
    // The state follows the buttons and not the sound, so pause is still accepted after the
    // playback has run out.
    EXPECT_EQ(panel.state(), recordPlay);
    panel.record_pause();
    EXPECT_EQ(panel.state(), recordPause);
    panel.record_play();
    EXPECT_TRUE(recorder.fSoundPlaying()) << "play after pause starts the recording from its beginning";
}

// Closing needs no stop first: it ends the recording itself and returns straight to idle.
TEST_F(Panel, CloseStopsARecordingAndLowersThePanel) {
    panel.record_start();
    panel.record_close();
    EXPECT_EQ(panel.state(), RecordState::idle);
    EXPECT_FALSE(panel.raised());
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_FALSE(panel.look().emitter);
}

} // namespace
} // namespace tolvank
