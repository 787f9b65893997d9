/*
 * Drives the timeline player through a whole app shell. The fixture's convert() turns keyframe
 * lists into the state's rows and end functions and starts the update, after which a test starts a
 * play and lets time pass with wait(). What a play is doing is read back from the settings on the
 * leader, the first object of a timeline item, and from where the objects stand. Tracks, objects
 * and keyframes count from 1 in the calls and messages, but from 0 when a test indexes the state's
 * arrays. The last tests cover layers and centres, which need no conversion.
 */
#include "engine/display/rect.h"
#include "tests/support/app/test_app.h"
#include "tolvankBase/motion/flashAniAuto.h"
#include "tolvankBase/motion/flashAniAutoTarget.h"

#include <gmock/gmock.h>

#include <cmath>

namespace tolvank {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

struct Timeline : testing::Test, tests::TestShell {
    // A Frame gives the centre and the size, so the bee covers 280 to 320 on both axes; the anchor
    // and rotation numbers further down rest on this.
    Ref<> bee = stage.add<Rect>(Frame{300, 300, 40, 40});
    Ref<> wing = stage.add<Rect>(Frame{320, 300, 10, 10});
    std::shared_ptr<TimelineState> state = std::make_shared<TimelineState>(TimelineState{.name = "test"});
    std::vector<int> sounds;

    bool convert(std::vector<TimelineItem> items) {
        // The steps build on each other: the rows are made first, the end functions are made from
        // the state that now holds them, and only then does the update get the state. A refused
        // conversion returns before the update is started.
        state->makeSound = [this](int sound) { sounds.push_back(sound); };
        if (!FlashAniAuto::moveAllMaker(*state, items))
            return false;
        state->moveAllFuncs = FlashAniAuto::moveAllFuncsMaker(*state);
        FlashAniAuto::update(context, state);
        return true;
    }
    TimelineLeader& lead() { return bee->attach<TimelineLeader>(); }
    // False as long as no play has put settings on the leader, so a true result also proves that
    // something was played.
    bool idle() { return lead().settings && lead().settings->status_fAA == PlayStatus::away; }
};

// The bee loops between two places; a tap dips it once, then the loop goes on.
std::vector<Keyframe> looping() {
    // Each key opens a segment that runs up to the keyframe before the next key: stream is 1 to 2,
    // repeat 3 to 4, touch 5 to 6. Times are steps from the keyframe before, so the six stand at
    // 0, 200, 400, 600, 800 and 1000 ms.
    return {
        {.t = 0ms, .key = SegmentKey::stream},
        {.t = 200ms, .x = 100, .e = EaseCode::l},
        {.t = 200ms, .x = 0, .e = EaseCode::l, .key = SegmentKey::repeat},
        {.t = 200ms, .x = 50, .e = EaseCode::l},
        {.t = 200ms, .y = 100, .s = 7, .e = EaseCode::l, .key = SegmentKey::touch},
        {.t = 200ms, .y = 0, .e = EaseCode::l},
    };
}

TEST_F(Timeline, MarksTheSegmentsOnTheLeader) {
    ASSERT_TRUE(convert({{.objects = {{.object = bee, .keyframes = looping()}}}}));
    const auto& marks = lead();
    EXPECT_THAT(
        (std::array{marks.stream_s, marks.stream_e, marks.repeat_s, marks.repeat_e, marks.touch_s, marks.touch_e}),
        ElementsAre(1, 2, 3, 4, 5, 6));
    // The indices are track, object, keyframe, so this is the leader's fifth keyframe: 0 + 200 +
    // 200 + 200 + 200.
    EXPECT_EQ(state->moveAll[0][0][4].t, 800ms) << "times add up from the track's start";
}

TEST_F(Timeline, TheStreamRunsIntoTheLoopAndATapPlaysTheTouchSegmentOnce) {
    ASSERT_TRUE(convert({{.objects = {{.object = bee, .keyframes = looping()}}}}));
    int touchesEnded = 0;
    lead().addFuncs = [&] { ++touchesEnded; };
    FlashAniAuto::getMoveAuto(*state);
    wait(130ms);
    // Keyframe 2 leads from 300 to 400 in 200 ms. The accepted 340 to 360 is 80 to 120 ms of that,
    // which leaves some of the 130 ms wait for the play to get going.
    EXPECT_THAT(bee->x, FloatNear(350, 10)) << "halfway to keyframe 2, from the first position";
    wait(1000ms);
    EXPECT_EQ(lead().settings->startAni, 3) << "looping";
    EXPECT_FALSE(idle());
    tap(bee);
    // The touch segment takes y from 300 to 400 in its first 200 ms and back in the next 200.
    // Waiting 220 ms and then 400 ms looks once near the bottom of the dip and once after its end.
    wait(220ms);
    EXPECT_GT(bee->y, 340) << "dipping";
    EXPECT_THAT(sounds, ElementsAre(7));
    wait(400ms);
    EXPECT_EQ(touchesEnded, 1);
    EXPECT_EQ(lead().settings->startAni, 3) << "back in the loop";
    EXPECT_THAT(bee->y, FloatNear(300, 5));
}

TEST_F(Timeline, AKeyframeWithoutTimeAppliesAtOnceAndCountsAPass) {
    // Without addXY the keyframes hold places on the stage: x = 10 means 10, not 10 beyond the
    // bee's 300.
    state->addXY = false;
    ASSERT_TRUE(convert({{.objects = {{.object = bee, .keyframes = {{.x = 10}, {.t = 1000ms, .x = 110}}}}}}));
    ASSERT_TRUE(FlashAniAuto::getMove(*state, 1, 1, 2, {}, std::vector<KeyframeEase>{{2, EaseCode::l}}));
    wait(25ms);
    EXPECT_EQ(bee->x, 10);
    EXPECT_EQ(lead().autoRepeat, 1);
    wait(510ms);
    // Keyframe 2 goes from 10 to 110 in 1000 ms, so 60 is its middle. The ease list names keyframe
    // 2 as linear, which makes progress and time agree.
    EXPECT_THAT(bee->x, FloatNear(60, 2)) << "linear from where keyframe 1 left it";
    wait(1s);
    EXPECT_TRUE(idle());
}

TEST_F(Timeline, AKeyframeAtExactlyAHundredHoldsItsValues) {
    state->addXY = false;
    ASSERT_TRUE(
        convert({{.objects = {{.object = bee, .keyframes = {{.t = 100ms, .x = 40}, {.t = 400ms, .x = 140}}}}}}));
    ASSERT_TRUE(FlashAniAuto::getMove(*state, 1, 1, 2, {}, std::vector<KeyframeEase>{{2, EaseCode::l}}));
    wait(60ms);
    // A tween from 300 to 40 would still be on its way after 60 of 100 ms. Exactly 40 means that
    // the values were set at once and the time is then waited out.
    EXPECT_EQ(bee->x, 40);
    wait(300ms);
    EXPECT_THAT(bee->x, FloatNear(90, 5)) << "the next keyframe tweens on from there";
}

TEST_F(Timeline, ASegmentPlayedTwiceRunsItsEndFunctionOnce) {
    state->addXY = false;
    ASSERT_TRUE(convert({{.objects = {{.object = bee, .keyframes = {{.t = 50ms, .x = 20}, {.t = 150ms, .x = 50}}}}}}));
    int ended = 0;
    // Set after convert(), which assigns moveAllFuncs anew and would drop it. Index [0][1] is
    // track 1, keyframe 2, the last of the segment played below.
    state->moveAllFuncs[0][1] = [&] { ++ended; };
    ASSERT_TRUE(FlashAniAuto::getMove(*state, 1, 1, 2, TrackGaps{.data = 1, .howRepeat = 2}));
    // Two passes of 200 ms each fit well within the second, so a call per pass would have counted
    // 2 by now.
    wait(1s);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(idle());
}

TEST_F(Timeline, TheEaseListPicksTheCurveOfEachKeyframe) {
    struct Case {
        std::optional<std::vector<KeyframeEase>> ease;
        float halfway; // x after half of a 1000 ms keyframe from 0 to 100
    };
    // Halfway through, linear and inOut both give 50, while iq gives 0.5 squared, so 25. An entry
    // counts only for the keyframe it names, and a keyframe that the list has no entry for is not
    // an error.
    for (const auto& [ease, halfway] : {
             Case{std::vector<KeyframeEase>{{1, EaseCode::l}}, 50},  // keyframe 1 linear...
             Case{std::vector<KeyframeEase>{{1, std::nullopt}}, 50}, // inOut meets it halfway
             Case{std::vector<KeyframeEase>{{1, EaseCode::iq}}, 25},
             Case{std::vector<KeyframeEase>{{2, EaseCode::iq}}, 50}, // entry 1 is for another keyframe: inOut
             Case{std::vector<KeyframeEase>{}, 50},                  // past the list: linear
         }) {
        // The keyframe tweens from wherever the bee stands, and the round before left it at 100.
        bee->x = 0;
        state->addXY = false;
        ASSERT_TRUE(convert({{.objects = {{.object = bee, .keyframes = {{.t = 1000ms, .x = 100}}}}}}));
        ASSERT_TRUE(FlashAniAuto::valueGet(*state, 1, {.startAni = 1, .endAni = 1, .delay = 0ms, .ease = ease}));
        wait(510ms);
        EXPECT_THAT(bee->x, FloatNear(halfway, 3));
        // Together with the 510 ms above this outlasts the 1000 ms keyframe, so the play is over
        // before the next round converts the same state again.
        wait(600ms);
    }
}

TEST_F(Timeline, ObjectsAfterTheLeaderTakeItsPlaceWhereTheyGiveNone) {
    state->addXY = false;
    ASSERT_TRUE(convert({{.objects = {{.object = bee, .keyframes = {{.t = 0ms, .x = 500, .y = 60}}},
                                      {.object = wing, .keyframes = {{.y = 70, .a = 0.5f}}}}}}));
    // The wing gives y and a but neither x nor t: 500 and 0 ms come from the leader's keyframe at
    // the same position, while its own 70 wins over the leader's 60.
    const KeyframeRow& row = state->moveAll[0][1][0];
    EXPECT_EQ((std::tuple{row.x, row.y, row.a, row.t}), (std::tuple{500.f, 70.f, 0.5f, 0ms}));
    FlashAniAuto::putItems(*state);
    wait(30ms);
    EXPECT_EQ((std::pair{wing->x, wing->y}), (std::pair{500.f, 70.f}));
    EXPECT_TRUE(idle());
}

TEST_F(Timeline, ANamedSequencePlaysFromItsLastOpeningToTheClosingWithAPlay) {
    state->anis = {"wink"};
    std::vector<Keyframe> keyframes(10, Keyframe{.t = 100ms});
    // As keyframe numbers these are 2, 5 and 9. The one with anisMore closes the sequence, and of
    // the two openings before it the later one counts, hence 5 to 9, with r = 2 as the repeat
    // count.
    keyframes[1].anis = keyframes[4].anis = keyframes[8].anis = "wink";
    keyframes[8].anisMore = SequencePlay{.r = 2};
    keyframes[3].anis = "blink"; // not a sequence of this timeline
    ASSERT_TRUE(convert({{.objects = {{.object = bee, .keyframes = keyframes}}}}));
    // The name "blink" is missing from state->anis, so its keyframe adds no sequence.
    ASSERT_EQ(lead().anis.size(), 1u);
    FlashAniAuto::handOverMainAniGo(*state, "wink");
    EXPECT_THAT((std::array{lead().settings->startAni, lead().settings->endAni, lead().settings->howRepeat}),
                ElementsAre(5, 9, 2));
}

TEST_F(Timeline, RefusesWhatCannotPlayAndSaysWhy) {
    // Objects of one item share the leader's keyframes by position, so a follower with one
    // keyframe against two cannot be matched up.
    EXPECT_FALSE(convert({{.objects = {{.object = bee, .keyframes = {{.t = 10ms}, {.t = 10ms}}},
                                       {.object = wing, .keyframes = {{.t = 10ms}}}}}}));
    EXPECT_EQ(logged("object 2 of timeline item 1 has 1 keyframes; its leader has 2"), 1);
    // The same state can be converted again after a refusal; the calls below then run against one
    // track with two keyframes.
    ASSERT_TRUE(convert({{.objects = {{.object = bee, .keyframes = {{.t = 10ms}, {.t = 10ms}}}}}}));
    EXPECT_FALSE(FlashAniAuto::getMove(*state, 1, 1, 9));
    EXPECT_EQ(logged("track 1 has keyframes 1 to 2; it cannot play 1 to 9"), 1);
    EXPECT_FALSE(FlashAniAuto::getMove(*state, 2, 1, 1));
    EXPECT_FALSE(FlashAniAuto::valueGet(*state, 1, {.data = 3}));
    // The result is not looked at here: a start at keyframe 0 shows up in the log only once the
    // update has run, which is what the short wait is for.
    FlashAniAuto::valueGet(*state, 1, {.startAni = 0});
    wait(20ms);
    EXPECT_GE(logged("no followValues"), 1);
}

TEST_F(Timeline, KeyframesThatDoNotGrowEndWithoutNonsense) {
    state->addXY = false;
    // The times add up to 500 and then 300 ms, so keyframe 2 lies before keyframe 1 and has no
    // positive duration to divide by. The play must still end, and exactly on the last value.
    ASSERT_TRUE(
        convert({{.objects = {{.object = bee, .keyframes = {{.t = 500ms, .x = 50}, {.t = -200ms, .x = 80}}}}}}));
    ASSERT_TRUE(FlashAniAuto::getMove(*state, 1, 1, 2));
    wait(1s);
    EXPECT_TRUE(idle());
    EXPECT_FALSE(std::isnan(bee->x));
    EXPECT_EQ(bee->x, 80);
}

// Where a point of an object shows on the screen.
Point onScreen(const Ref<>& object) {
    // An object's own x and y are relative to the layer it sits in and stay the same when that
    // layer turns. The middle of its bounds shows where it ends up on the screen.
    const Box box = object->contentBounds();
    return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
}

TEST_F(Timeline, LayersTurnAboutTheirMarkersWithTheirMembersInPlace) {
    const Ref<> marker = stage.add<Rect>(Frame{500, 400, 4, 4});
    const Ref<> lone = stage.add<Rect>(Frame{900, 100, 4, 4});
    const Ref<> flower = stage.add<Rect>(Frame{100, 600, 20, 20});
    // The three cases are a marker with members, a marker without members, and members without a
    // marker. The layers come back in this order.
    state->groups = {{.name = "meadow", .center = marker, .members = {bee, wing}},
                     {.name = "empty", .center = lone},
                     {.name = "sky", .members = {flower}}};
    const auto layers = FlashAniAuto::groupsMake(stage, *state);
    ASSERT_EQ(layers.size(), 3u);
    const Ref<Group>& meadow = layers[0];
    EXPECT_EQ(meadow->name, "meadow");
    EXPECT_EQ(meadow->position(), (Point{500, 400}));
    EXPECT_EQ(onScreen(bee), (Point{300, 300})) << "the members stay where they were";
    const FarPoints& far = marker->attach<FarPoints>();
    // The order matters: the layer's own members first, then the four squares, then the marker.
    EXPECT_THAT(meadow->members(), ElementsAre(bee, wing, far.up, far.down, far.left, far.right, marker));
    // The squares stand 2000 from the marker on each side: 500 - 2000 = -1500, and 400 + 2000 =
    // 2400 for the one below.
    EXPECT_EQ(onScreen(far.left), (Point{-1500, 400}));
    EXPECT_EQ(onScreen(far.down), (Point{500, 2400}));
    for (const Ref<>& hidden : {far.up, far.down, far.left, far.right, marker})
        EXPECT_FALSE(hidden->isVisible);
    meadow->rotation = 90;
    // The bee is (-200, -100) from the marker. With y pointing down, a quarter turn makes that
    // (100, -200), and 500 + 100 = 600, 400 - 200 = 200.
    EXPECT_THAT(onScreen(bee).x, FloatNear(600, 0.01f)) << "turned a quarter about the marker";
    EXPECT_THAT(onScreen(bee).y, FloatNear(200, 0.01f));

    EXPECT_TRUE(lone->isVisible) << "a layer without members hides neither its marker";
    EXPECT_TRUE(lone->attach<FarPoints>().up->isVisible) << "nor its squares";
    // Without a marker the layer stays at the origin, so its members' places inside it equal their
    // places on the stage.
    EXPECT_EQ(layers[2]->position(), (Point{0, 0}));
    EXPECT_EQ(onScreen(flower), (Point{100, 600}));
}

TEST_F(Timeline, AnObjectCentredOnAMarkerTurnsAboutIt) {
    const Ref<> marker = stage.add<Rect>(Frame{310, 290, 4, 4});
    FlashAniAuto::findCenter({bee}, {marker});
    // The anchor is the marker's place as a share of the bee's box, which starts at 280 on both
    // axes and is 40 wide: (310 - 280) / 40 = 0.75 and (290 - 280) / 40 = 0.25.
    EXPECT_FLOAT_EQ(bee->anchorX, 0.75f);
    EXPECT_FLOAT_EQ(bee->anchorY, 0.25f);
    EXPECT_EQ(bee->position(), (Point{300, 300})) << "nothing moves";
    EXPECT_TRUE(marker->isVisible);

    const Ref<Group> group = stage.add<Group>();
    FlashAniAuto::findCenterGroup(*group, wing, marker);
    const FarPoints& far = marker->attach<FarPoints>();
    EXPECT_THAT(group->members(), ElementsAre(wing, far.up, far.down, far.left, far.right, marker));
    EXPECT_FALSE(marker->isVisible);
    // findCenterGroup leaves the members relative to the marker, so the group has to stand on the
    // marker for them to show in their old places.
    group->moveTo(marker->position());
    EXPECT_EQ(onScreen(wing), (Point{320, 300}));
    group->setScale(2);
    // The wing is (10, 10) from the marker at (310, 290). Doubled, that is (20, 20).
    EXPECT_EQ(onScreen(wing), (Point{330, 310})) << "twice as far from the marker";
}

TEST_F(Timeline, ALeaderRemovedWhileItMovesJustStops) {
    ASSERT_TRUE(
        convert({{.objects = {{.object = bee, .keyframes = looping()}, {.object = wing, .keyframes = looping()}}}}));
    FlashAniAuto::getMoveAuto(*state);
    wait(100ms);
    bee->removeSelf();
    wait(500ms);
    // The timer's name carries the state's name, "test". Losing the leader ends its movement, not
    // the update that convert() started.
    EXPECT_TRUE(context.timerStash.pending("flashAniAutoUpdate_test_ID"));
}

} // namespace
} // namespace tolvank
