/*
 * The fixture registers a ten-second music clip and two-second effects, then tests drive them
 * through the mixer on a clock moved by wait. prepareSounds loads a page's clips into the audio
 * stash, fillSound builds a play list that points into it, and makeSound plays a list entry by
 * number, so they are called in that order. Music runs on its own channel under rules tied to the
 * page number. SoundsTarget is tested apart from these, with a sound attached to a display object.
 */
#include "engine/display/rect.h"
#include "tests/support/app/book_shell.h"
#include "tolvankBase/book/sounds.h"
#include "tolvankBase/book/sounds_target.h"

namespace tolvank {
namespace {

struct BookSounds : testing::Test, tests::BookShell {
    BookSounds() {
        addClip("effect/backgroundMusic_main.mp3", 10s);
        for (const auto* name : {"effect/b3_w1.mp3", "effect/b3_w2.mp3", "effect/b3_e1.mp3", "effect/b3_e2.mp3",
                                 "effect/b3_e3.mp3", "effect/book3/bell.mp3", "effect/book3/drum.mp3"})
            addClip(name, 2s);
    }

    // Lists the channels in stash order, which is words, then common effects, then the etcSound
    // names.
    std::vector<int> channels() const {
        std::vector<int> each;
        for (const auto& stashed : stash.audioStashIn)
            each.push_back(stashed.channel);
        return each;
    }

    // Empties the stash as a hiding page does; otherwise the next prepareSounds would be checked
    // against the former page's entries too.
    void pageHides() { stash.soundsAway(engine.mixer, log); }

    AudioStash& stash = context.audioStash;
    Sounds sounds{context};
};

TEST_F(BookSounds, WordsShareChannelTwoAndTheOtherSoundsCountOnFromIt) {
    sounds.prepareSounds({.thisBook = "3",
                          .howManyWords = 2,
                          .howManyCommonEffect = 2,
                          .etcSound = {"bell", "drum"},
                          .bookGap = "book3/"},
                         4);
    // Two words share channel 2, the first effect takes 2 as well, and the second effect, bell and
    // drum go on to 3, 4 and 5.
    EXPECT_EQ(channels(), (std::vector{2, 2, 2, 3, 4, 5}));
    EXPECT_EQ(stash.audioStashIn[1].path, "effect/b3_w2.mp3");
    EXPECT_TRUE(stash.audioStashIn[1].streamed);
    EXPECT_EQ(stash.audioStashIn[5].path, "effect/book3/drum.mp3");
    EXPECT_FALSE(stash.audioStashIn[5].streamed);
    for (const auto& stashed : stash.audioStashIn)
        EXPECT_TRUE(stashed.sound) << stashed.path;
    pageHides();

    sounds.prepareSounds({.thisBook = "3", .howManyCommonEffect = 3, .etcSound = {"bell"}, .bookGap = "book3/"}, 4);
    // Without words the count still begins at 2, so three effects and a bell fill 2 to 5.
    EXPECT_EQ(channels(), (std::vector{2, 3, 4, 5}));
}

TEST_F(BookSounds, TheMusicRunsOnThroughTheFirstThreePagesAndStartsAgainAfterAnother) {
    stash.backgroundVolume = 0.4f;
    sounds.prepareSounds({}, 1);
    EXPECT_EQ(playing(Sounds::musicChannel), "effect/backgroundMusic_main.mp3");
    EXPECT_FLOAT_EQ(engine.mixer.volume(Sounds::musicChannel), 0.4f);
    wait(2s);
    for (const int page : {2, 3}) {
        pageHides();
        sounds.prepareSounds({}, page);
    }
    // A position of at least two seconds proves that neither the hiding pages nor the calls for
    // pages 2 and 3 started the clip afresh.
    EXPECT_GE(engine.mixer.playing(Sounds::musicChannel)->position, 2s);

    sounds.prepareSounds({}, 5);
    EXPECT_EQ(playing(Sounds::musicChannel), "");
    EXPECT_EQ(sounds.backgroundColor(), std::nullopt);

    // The mute switch wins over the background volume of 0.4: the music starts again from its
    // beginning, but at volume 0.
    stash.allSound_background = SoundSwitch::mute;
    sounds.prepareSounds({}, 2);
    EXPECT_LT(engine.mixer.playing(Sounds::musicChannel)->position, 100ms);
    EXPECT_FLOAT_EQ(engine.mixer.volume(Sounds::musicChannel), 0);
}

TEST_F(BookSounds, APlayListEntryPlaysItsStretchAfterItsDelay) {
    sounds.prepareSounds({.thisBook = "3", .howManyCommonEffect = 2}, 4);
    // Stash positions count from 1, so position 2 is the second effect, which sits on channel 3.
    sounds.fillSound({{.stashPosition = 2}});
    // Seek and duration are indexed by the sound number itself, so slot 1 belongs to sound 1.
    stash.soundAll.seek[1] = 500ms;
    stash.soundAll.duration[1] = 800ms;
    // False means the play was accepted; a refusal gives true. The clip starts at 100 ms from its
    // 500 ms mark and stops 800 ms later, and the waits check one millisecond before and at both
    // of these moments.
    EXPECT_FALSE(sounds.makeSound(1, 100ms));
    wait(99ms);
    EXPECT_EQ(playing(3), "");
    wait(1ms);
    EXPECT_EQ(playing(3), "effect/b3_e2.mp3");
    EXPECT_EQ(engine.mixer.playing(3)->position, 500ms);
    wait(799ms);
    EXPECT_EQ(playing(3), "effect/b3_e2.mp3");
    wait(1ms);
    EXPECT_EQ(playing(3), "");

    // A page that hides takes its waiting plays with it.
    sounds.makeSound(1, 100ms);
    // A delayed play lives in the timer stash, so cancelling the timers before the 100 ms are over
    // keeps it from ever starting.
    context.timerStash.cancelAllTimers();
    wait(200ms);
    EXPECT_EQ(playing(3), "");
}

TEST_F(BookSounds, MakeSoundRefusesWhatItCannotPlay) {
    EXPECT_TRUE(sounds.makeSound(1));
    EXPECT_EQ(logged("sound is not ready yet"), 1);

    // No clip is registered under the missing name, so its stash entry exists without a sound.
    // Position 9 lies past the end of the two-entry stash, and number 4 past the end of the
    // three-entry play list.
    sounds.prepareSounds({.thisBook = "3", .howManyCommonEffect = 1, .etcSound = {"missing"}}, 4);
    sounds.fillSound({{.stashPosition = 1}, {.stashPosition = 2}, {.stashPosition = 9}});
    EXPECT_TRUE(sounds.makeSound(2));
    EXPECT_EQ(logged("this item has no sound"), 1);
    EXPECT_TRUE(sounds.makeSound(3));
    EXPECT_TRUE(sounds.makeSound(4));
    EXPECT_EQ(logged("there is no sound 4"), 1);
    EXPECT_FALSE(sounds.makeSound(1));
    wait(1ms);
    EXPECT_EQ(playing(2), "effect/b3_e1.mp3");
}

TEST_F(BookSounds, ObjectsAreNumberedByTheirFirstAndLastEntries) {
    sounds.prepareSounds({.thisBook = "3", .howManyCommonEffect = 1}, 4);
    const auto ball = stage.add<Rect>(Frame{10, 10, 10, 10});
    // The ball is in entries 1, 3 and 4: soundNum keeps the first number, soundNum_2 ends on the
    // last, and entry 3 leaves no trace.
    sounds.fillSound({{1, ball}, {1}, {1, ball}, {1, ball}});
    const auto& numbers = *ball->attached<SoundNumbers>();
    EXPECT_EQ(std::pair(numbers.soundNum, numbers.soundNum_2), std::pair(1, std::optional{4}));
}

TEST_F(BookSounds, MutingPausesEverythingAndPlaysNewSoundsSilently) {
    sounds.prepareSounds({.thisBook = "3", .howManyCommonEffect = 1}, 1);
    sounds.fillSound({{1}});
    // contAllSound is a toggle, so the same call further down resumes the music. A sound begun in
    // between does run, only at volume 0.
    sounds.contAllSound();
    EXPECT_TRUE(engine.mixer.playing(Sounds::musicChannel)->paused);
    sounds.makeSound(1);
    wait(10ms);
    EXPECT_EQ(playing(2), "effect/b3_e1.mp3");
    EXPECT_FLOAT_EQ(engine.mixer.volume(2), 0);
    sounds.contAllSound();
    EXPECT_FALSE(engine.mixer.playing(Sounds::musicChannel)->paused);
}

TEST_F(BookSounds, AnObjectsOwnSoundPlaysOnceOnAFreeChannelAndIsLetGo) {
    SoundsTarget ST{engine.mixer, log};
    const auto bell = stage.add<Rect>(Frame{10, 10, 10, 10});
    bell->attach<HaveSound>() = {.haveSound_path = "book3/", .haveSound_name = "bell", .haveSound_volume = 0.5f};
    ASSERT_TRUE(ST.sound_ready(*bell));
    // The channel is chosen by sound_ready, so it can be read only after that call has succeeded.
    const int first = *bell->attached<HaveSound>()->haveSound_channel;
    ST.sound_show(*bell);
    EXPECT_EQ(playing(first), "effect/book3/bell.mp3");
    EXPECT_FLOAT_EQ(engine.mixer.volume(first), 0.5f);

    // Ready again while it plays: the old one goes, and another free channel is taken.
    ASSERT_TRUE(ST.sound_ready(*bell));
    EXPECT_EQ(playing(first), "");
    ST.sound_show(*bell);
    // Just past the two-second clip, so its end has let the sound go. The log counts two
    // cleanings: one for the sound replaced in mid-play and one for this ending.
    wait(2100ms);
    EXPECT_FALSE(bell->attached<HaveSound>()->haveSound);
    EXPECT_EQ(logged("sound_away : channel clean"), 2);
}

} // namespace
} // namespace tolvank
