/*
 * Presses buttons made by the button service in a test shell and checks what the player would
 * notice: the action, the sound on each mixer channel, the look while held and the report of a
 * long press. The tests share one button and one counter, and call make on the same button again
 * when they need other options.
 */
#include "engine/display/rect.h"
#include "tests/support/app/test_app.h"
#include "textData/file_names.h"
#include "tolvankBase/services/buttons.h"

namespace tolvank {
namespace {

struct Pressing : testing::Test, tests::TestShell {
    Ref<> square() { return stage.add<Rect>(Frame{100, 100, 80, 80}); }

    Ref<> button = square();
    int acted = 0;
    std::function<void()> act = [this] { ++acted; };
};

TEST_F(Pressing, ActsWithinReachAndClicksInAnyCase) {
    // The reach ends just below 400: a release 399 away still acts, and one at 400 does not. With
    // touchGapAway even 1000 acts.
    const struct {
        float away;
        bool touchGapAway;
        int acts;
    } cases[] = {{0, false, 1}, {399, false, 1}, {400, false, 0}, {1000, true, 1}};
    for (const auto& [away, touchGapAway, acts] : cases) {
        acted = 0;
        engine.mixer.stopAll();
        // Making the button again replaces its old behaviour. If handlers piled up, the second
        // round would count 2 instead of 1.
        context.buttons.make(button, {.touch_act = act, .touchGapAway = touchGapAway});
        drag(button, {100 + away, 100});
        EXPECT_EQ(acted, acts) << away;
        EXPECT_EQ(playing(24), "effect/sound/click.mp3");
    }
    EXPECT_EQ(logged("touchGap : 400"), 1);
    EXPECT_EQ(logged("touchGap : 1000"), 1);
}

TEST_F(Pressing, ShrinksGlowsAndSpringsBackWhereItStands) {
    const auto glow = square();
    glow->alpha = 0;
    button->alpha = 0.5f;
    context.buttons.make(button, {.ui_touch = glow, .soundClickName = ReleaseSound::back});
    press(button);
    wait(100ms);
    EXPECT_FLOAT_EQ(button->xScale, 0.9f);
    EXPECT_EQ(glow->alpha, 1);

    // Moved while it is held, to show that the spring back restores the scale but not an old
    // position. The alpha ends at 1, not at the 0.5 it had before the press.
    button->x = 150;
    release();
    EXPECT_EQ(playing(23), "effect/sound/back.mp3");
    wait(300ms);
    EXPECT_EQ(std::tuple(button->x, button->xScale, button->alpha), std::tuple(150, 1, 1));
    EXPECT_EQ(std::tuple(glow->alpha, glow->xScale), std::tuple(0, 0.5f));
}

TEST_F(Pressing, SoundsThePageTurnEnginesSoundsByTheirNamesOnlyWhileItGivesThem) {
    const struct {
        ReleaseSound sound;
        int channel;
        std::string file;
    } cases[] = {{ReleaseSound::slide, 22, textData::slideSoundFile},
                 {ReleaseSound::pageTurn, 23, textData::pageTurnSoundFile},
                 {ReleaseSound::alertShow, 25, textData::alertShowSoundFile}};
    // The mixer is silenced first, so that a sound found afterwards can only come from this tap.
    const auto tapWith = [&](ReleaseSound sound) {
        engine.mixer.stopAll();
        context.buttons.make(button, {.touch_act = act, .soundClickName = sound});
        tap(button);
    };
    // context.sounds.turn is not yet set in this round. Each of the three sounds then logs a line
    // and leaves all four channels silent, without falling back to the click.
    for (const auto& [sound, channel, file] : cases) {
        tapWith(sound);
        EXPECT_EQ(std::tuple(playing(22), playing(23), playing(24), playing(25)), std::tuple("", "", "", ""));
    }
    EXPECT_EQ(logged("a button asks for a sound of the page-turn engine, and there is none"), 3);

    Mixer& mixer = engine.mixer;
    context.sounds.turn = TurnSounds{.slide_sound{mixer, textData::slideSoundFile, 22},
                                     .pageTurn_sound{mixer, textData::pageTurnSoundFile, 23},
                                     .alertShow_sound{mixer, textData::alertShowSoundFile, 25}};
    for (const auto& [sound, channel, file] : cases) {
        tapWith(sound);
        EXPECT_EQ(playing(channel), file);
        EXPECT_EQ(playing(24), "") << "no click beside it";
    }
    // Three taps without the sounds and three with them: a missing sound does not hold back the
    // action.
    EXPECT_EQ(acted, 6);
}

TEST_F(Pressing, APressedImageStandsInWhileItIsHeld) {
    const auto down = square();
    down->isVisible = false;
    context.buttons.make(button, {.touch_act = act, .btnDown = down});
    press(button);
    EXPECT_TRUE(down->isVisible && !button->isVisible);
    // A cancelled touch ends the press like a release: the images change back and the action still
    // runs.
    engine.touch(TouchPhase::cancelled, {100, 100});
    EXPECT_TRUE(button->isVisible && !down->isVisible);
    EXPECT_EQ(acted, 1);
}

TEST_F(Pressing, ReportsALongPressOncePerPress) {
    int longPushes = 0;
    context.buttons.make(button, {.touch_act = act, .longPush_act = [&] { ++longPushes; }});
    // The second number is the running total. A hold of 500 ms is not yet long and 510 ms is,
    // while 2000 ms still reports only once.
    for (const auto& [held, total] : {std::pair{500ms, 0}, {2000ms, 1}, {400ms, 1}, {510ms, 2}}) {
        press(button);
        wait(held);
        release();
        // Time for a report that a release had failed to stop; it would raise the total after the
        // short holds.
        wait(1s);
        EXPECT_EQ(longPushes, total);
    }
    EXPECT_EQ(acted, 4);
}

TEST_F(Pressing, BelongsToTheFirstFinger) {
    display.touches().multitouch = true;
    context.buttons.make(button, {.touch_act = act});
    press(button, 1);
    press(button, 2);
    release(2);
    EXPECT_EQ(acted, 0);
    release(1);
    EXPECT_EQ(acted, 1);
}

TEST_F(Pressing, MayRemoveItsOwnButton) {
    // The action destroys the button while its release is still being handled. The wait afterwards
    // gives a leftover press timer the chance to fire, and the log shows that none did.
    context.buttons.make(button, {.touch_act = [&] { button->removeSelf(); }});
    tap(button);
    wait(1s);
    EXPECT_FALSE(button);
    EXPECT_EQ(logged("pressCheck_timerIn is in"), 0);
}

} // namespace
} // namespace tolvank
