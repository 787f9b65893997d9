/*
 * Checks the mixer's channels by rendering known tones and comparing time, samples and callbacks
 * with what was expected. Advancing the mixer moves the sounds on, while completion callbacks wait
 * in the inbox until it is delivered; the fixture's wait does both, and tests that look between
 * the two steps call them separately. The last test renders on a second thread to show that
 * callbacks still run on the delivering one.
 */
#include "tests/engine/audio/tones.h"

#include <cmath>
#include <thread>

namespace engine {
namespace {

struct Channels : MixerTest {
    void wait(Milliseconds time) {
        // Advance first, so that sounds ending in this step have their callbacks delivered now and
        // not one wait later.
        mixer.advance(time);
        inbox.deliver();
    }
    Milliseconds position(int channel) const { return mixer.playing(channel).value().position; }

    // A second in which every sample tells its own time.
    const Sound ramp = *mixer.loadSound(make("ramp.wav", {.wave = std::identity{}}));
    int completed = 0;
    const std::function<void()> count = [this] { ++completed; };
};

TEST_F(Channels, KeepTimeToTheMillisecondOverMinutesInAnySteps) {
    for (const auto step : {1ms, 7ms, 16ms}) {
        mixer.play(ramp, {.channel = 15, .loops = PlayOptions::forever});
        // An error in each step would add up over 20,001 of them. With 7 ms steps the total is
        // 140,007 ms, which is 7 ms into a pass.
        for (int i = 0; i < 20'001; ++i)
            mixer.advance(step);
        EXPECT_EQ(position(15), step * 20'001 % 1s);
    }
}

TEST_F(Channels, EndAfterTheirLoopsOrTheirDuration) {
    // loops counts the repeats after the first pass, so 2 lasts 3 s. The duration can cut a sound
    // short but not stretch it.
    const std::pair<PlayOptions, Milliseconds> cases[] = {
        {{}, 1s},
        {{.loops = 2}, 3s},
        {{.duration = 333ms}, 333ms},
        {{.duration = 5s}, 1s},
        {{.loops = PlayOptions::forever, .duration = 2500ms}, 2500ms},
    };
    // Copied, since the callback is added to the options.
    for (auto [options, lasts] : cases) {
        completed = 0;
        options.onComplete = count;
        const int channel = mixer.play(ramp, options).value();
        wait(lasts - 1ms);
        EXPECT_TRUE(mixer.isPlaying(channel));
        mixer.advance(1ms);
        EXPECT_FALSE(mixer.isPlaying(channel));
        // The sound has ended, but its callback must not run before the inbox is delivered.
        EXPECT_EQ(completed, 0);
        wait(5s);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(Channels, PlayForTheirDurationFromWhereTheyWereSent) {
    for (const auto& sound : {ramp, *mixer.loadStream("ramp.wav")}) {
        mixer.play(sound, {.channel = 2, .duration = 300ms});
        mixer.seek(2, 500ms);
        // The duration counts from the seek's target: the samples run from 0.5 to 0.8, and then
        // the channel is done.
        EXPECT_LT(distance(listen(300ms).left, [](double time) { return 0.5 + time; }), 1e-6);
        EXPECT_FALSE(mixer.isPlaying(2));
    }
    mixer.play(ramp, {.channel = 2});
    mixer.seek(2, 1h);
    EXPECT_FALSE(mixer.isPlaying(2));
}

TEST_F(Channels, OneStreamPlaysOnSeveralAndOutlivesItsHandle) {
    // The pitch keeps rising, so a stream read from the wrong position would not match.
    const Wave rising = [](double time) { return 0.4 * std::sin(2000 * time * time); };
    auto sound = mixer.loadStream(make("rising.mp3", {.wave = rising, .rate = 22050, .format = mp3}));
    mixer.play(*sound, {.loops = 1});
    listen(1100ms);
    mixer.play(*sound);
    sound.reset();
    wait(200ms);
    // The first playback is 1300 ms in, 0.3 s into its second pass, and the other is at 0.2 s.
    // Neither may disturb the other's position in the shared stream.
    const Wave both = [&](double time) { return rising(time + 0.3) + rising(time + 0.2); };
    EXPECT_LT(distance(listen(300ms).left, both, 5ms), 0.03);
}

TEST_F(Channels, FadeInOnceAndKeepTheirVolumeFromSoundToSound) {
    mixer.setVolume(1, 0.5);
    mixer.play(ramp, {.channel = 1});
    mixer.stop(1);
    mixer.play(ramp, {.channel = 1, .loops = 1, .fadeIn = 100ms});
    // The volume of 0.5 outlives the stop. The fade applies to the first pass only: at 1.05 s the
    // sample is 0.5 * 0.05, not faded again.
    const Wave expected = [](double time) { return 0.5 * std::min(time / 0.1, 1.0) * std::fmod(time, 1); };
    EXPECT_LT(distance(listen(2s).left, expected), 1e-6);
}

TEST_F(Channels, APauseHoldsTheSoundsThatArePlayingAndNoLaterOne) {
    mixer.play(ramp, {.channel = 1, .duration = 500ms});
    mixer.play(ramp, {.channel = 2});
    wait(100ms);
    mixer.pauseAll();
    EXPECT_THAT(listen(2s).left, testing::Each(0));
    // Started after pauseAll, so it runs while channel 1 is still held.
    mixer.play(ramp, {.channel = 3});
    mixer.resume(2);
    wait(50ms);
    EXPECT_TRUE(mixer.isPlaying(1));
    mixer.resumeAll();
    wait(10ms);
    // Channel 1 gained only the last 10 ms. Channel 2 ran 100 + 50 + 10 ms, and channel 3 missed
    // the first 100.
    EXPECT_THAT((std::array{position(1), position(2), position(3)}), testing::ElementsAre(110ms, 160ms, 60ms));
}

TEST_F(Channels, NoCallbackComesAfterAStopOrANewSound) {
    // At 500 ms the sounds are still running; at 1000 ms they have ended and their callbacks
    // already wait in the inbox. Stopping, replacing or destroying the mixer must cancel both
    // kinds.
    for (const auto played : {500ms, 1000ms}) {
        mixer.play(ramp, {.channel = 1, .onComplete = count});
        mixer.play(ramp, {.channel = 2, .onComplete = count});
        {
            Mixer shortLived(files, log, inbox);
            shortLived.play(ramp, {.onComplete = count});
            shortLived.advance(played);
        }
        mixer.advance(played);
        mixer.stop(1);
        mixer.play(ramp, {.channel = 2});
        wait(2s);
    }
    EXPECT_EQ(completed, 0);
}

TEST_F(Channels, ACallbackAndWhatItOwnsMayUseTheMixer) {
    // The callback replaces the sound it belongs to while it is itself running.
    mixer.play(ramp, {.channel = 1, .onComplete = [&] {
                          mixer.stop(1);
                          mixer.play(ramp, {.channel = 1, .onComplete = count});
                      }});
    wait(1s);
    wait(1s);
    EXPECT_EQ(completed, 1);

    mixer.play(ramp, {.channel = 2});
    // A shared_ptr runs its deleter even for a null pointer, so discarding the callback that owns
    // it calls stop(2) from inside stop(1).
    std::shared_ptr<void> stopper(nullptr, [&](void*) { mixer.stop(2); });
    mixer.play(ramp, {.channel = 1, .onComplete = [stopper = std::move(stopper)] {}});
    mixer.stop(1);
    EXPECT_FALSE(mixer.isPlaying(2));
}

TEST_F(Channels, AreHandedOutOnlyWhenFree) {
    mixer.setVolume(32, 0);
    for (int channel = 32; channel >= 1; --channel)
        EXPECT_EQ(mixer.play(ramp, {.onComplete = count}), channel);
    // A channel chosen by the mixer starts at full volume, unlike one asked for by number, which
    // keeps its setting.
    EXPECT_EQ(mixer.volume(32), 1);
    EXPECT_FALSE(mixer.play(ramp));
    EXPECT_EQ(logged("ramp.wav"), 1);

    mixer.advance(1s);
    // All sounds are over, but a channel is not free until its callback has been delivered.
    EXPECT_FALSE(mixer.findFreeChannel());
    inbox.deliver();
    EXPECT_EQ(completed, 32);
    EXPECT_EQ(mixer.findFreeChannel(), 32);
}

TEST_F(Channels, ThatDoNotExistPlayNothing) {
    for (const int channel : {-1, 0, 33}) {
        mixer.setVolume(channel, 1);
        EXPECT_FALSE(mixer.play(ramp, {.channel = channel}));
        mixer.seek(channel, 1ms);
        mixer.pause(channel);
        mixer.stop(channel);
        EXPECT_FALSE(mixer.isPlaying(channel));
    }
}

TEST_F(Channels, TooLoudTogetherAreTurnedDownAndNotClipped) {
    const auto loud = *mixer.loadSound(make("loud.wav", {.wave = sine(440, 0.9)}));
    mixer.play(loud, {.loops = 1});
    mixer.play(loud);
    mixer.play(loud);
    const auto heard = listen(1s).left;
    EXPECT_LE(std::ranges::max(heard), 1);
    // Three tones of 0.9 add up to 2.7; turned down, they keep the shape of a sine, which clipping
    // would flatten.
    EXPECT_LT(distance(heard, sine(440, 1), 5ms), 0.02);
    // Only the looped tone is left, and this gives the level time to recover. 500 ms holds 220
    // whole periods, so the next comparison starts in phase.
    listen(500ms);
    EXPECT_LT(distance(listen(500ms).left, sine(440, 0.9)), 1e-6);
}

TEST_F(Channels, AreRenderedOnADeviceThreadAndCompleteOnOurs) {
    const auto stream = *mixer.loadStream(make("short.mp3", {.length = 100ms, .rate = 22050, .format = mp3}));
    // Its destructor asks the loop to stop and joins it before the stream and the mixer go away.
    const std::jthread device([this](std::stop_token stop) {
        for (std::array<float, 512> block; !stop.stop_requested(); std::this_thread::sleep_for(50us))
            mixer.render(block);
    });
    for (int round = 0; round < 30; ++round) {
        std::optional<std::thread::id> completedOn;
        mixer.play(stream, {.channel = 1, .onComplete = [&] { completedOn = std::this_thread::get_id(); }});
        // Playing and seeking channel 2 here competes with the rendering. The loop ends only after
        // the callback has run, so its reference to completedOn stays valid.
        while (!completedOn) {
            mixer.play(stream, {.channel = 2});
            mixer.seek(2, 50ms);
            inbox.deliver();
        }
        EXPECT_EQ(completedOn, std::this_thread::get_id());
    }
}

} // namespace
} // namespace engine
