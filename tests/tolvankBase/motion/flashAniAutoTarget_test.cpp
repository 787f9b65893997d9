/*
 * Exercises the engine that moves stage objects on a ten-millisecond tick. init attaches the
 * Motion fields to an object, follow puts it on the tick, and its status picks the mode: away
 * rests, play runs a named stream of timed steps, force springs towards given targets. followInit,
 * followGetData and followCont form a second path, which hides an object and reveals it by travel.
 * Requests the engine refuses leave a log line, so the tests count those.
 */
#include "engine/display/rect.h"
#include "tests/support/app/test_app.h"
#include "tolvankBase/motion/flashAniAutoTarget.h"

#include <gmock/gmock.h>

namespace tolvank {
namespace {

struct Engine : testing::Test, tests::TestShell {
    FlashAniAutoTarget motion{context};
    Ref<Rect> box = named("box", stage.add<Rect>(Frame{100, 200, 300, 100}));

    // init comes first because it creates the fields that the tick works on; tests keep the
    // reference and change the fields while the object moves.
    Motion& follow(const Ref<>& object) {
        Motion& fields = motion.init(object);
        motion.follow(object);
        return fields;
    }
    static SharedAniData table(AniData data) { return std::make_shared<AniData>(std::move(data)); }
};

TEST_F(Engine, AnObjectJustPreparedRestsWhereItStands) {
    const Motion& fields = follow(box);
    EXPECT_EQ(std::tuple(fields.firstX, fields.firstY, fields.status), std::tuple(100, 200, Status::away));
    wait(200ms);
    EXPECT_EQ(std::tuple(box->x, box->y, box->alpha), std::tuple(100, 200, 1));
}

TEST_F(Engine, AStreamPlaysItsStepsForEachRepeatThenRests) {
    Motion& fields = follow(box);
    int started = 0, ended = 0, resets = 0;
    fields.resetPos = [&] { ++resets; };
    const auto steps =
        table({.aniStream = {{.name = "go", .first = 1, .last = 2, .repeats = 2}},
               .steps = {{.t = 300ms, .x = 50, .ons = [&] { ++started; }}, {.t = 200ms, .one = [&] { ++ended; }}}});
    // One pass lasts 300 + 200 = 500 ms; ons fires as a step starts, one as it ends. At 600 ms the
    // second pass has started but only the first has ended; the second ends near 1000 ms, before
    // the check at 1200 ms.
    motion.readyGo(box, steps, "go");
    wait(600ms);
    EXPECT_EQ(std::tuple(started, ended), std::tuple(2, 1));
    wait(600ms);
    EXPECT_EQ(std::tuple(started, ended, resets, fields.status), std::tuple(2, 2, 1, Status::away));
    EXPECT_EQ(logged("item is resetted"), 1);
    // It stops a tick short of the last step's target, which is the rest.
    EXPECT_NEAR(box->x, 100, 3);
}

TEST_F(Engine, AnEndedStepIsSeenOnceMorePastItsEnd) {
    follow(box);
    const auto steps = table({.aniStream = {{.name = "go", .first = 1, .last = 2}},
                              .steps = {{.t = 300ms, .x = 300}, {.t = 300ms, .x = 300}}});
    motion.readyGo(box, steps, "go");
    std::vector<float> seen;
    // 34 ticks reach 340 ms, just past the first step's end: at 310 ms x is 100 + 300 * 310 / 300
    // = 410.
    for (int tick = 0; tick < 34; ++tick) {
        wait(10ms);
        seen.push_back(box->x);
    }
    // Linear over 300 from 100 to 400: the tick at 310 ms lands a thirtieth past the target, and stays there.
    EXPECT_THAT(seen, testing::Contains(testing::FloatNear(410, 0.01))) << testing::PrintToString(seen);
}

TEST_F(Engine, AnEndlessStreamNeverRests) {
    Motion& fields = follow(box);
    int resets = 0;
    fields.resetPos = [&] { ++resets; };
    // repeats = 0 means without end: after about fifty passes of 100 ms the status is still play
    // and resetPos has not been called.
    motion.readyGo(box, table({.aniStream = {{.name = "loop", .repeats = 0}}, .steps = {{.t = 100ms, .y = 40}}}),
                   "loop");
    wait(5s);
    EXPECT_EQ(std::tuple(fields.status, resets), std::tuple(Status::play, 0));
}

TEST_F(Engine, TheDelayIsWaitedOnceBeforeTheFirstPass) {
    follow(box);
    int passes = 0;
    motion.readyGo(box,
                   table({.aniStream = {{.name = "go", .repeats = 2}},
                          .steps = {{.t = 100ms, .x = 50, .ons = [&] { ++passes; }}}}),
                   "go", 1000ms);
    // Just before the 1000 ms are over nothing may have moved. At 990 + 130 = 1120 ms the first
    // pass has begun, at 1240 ms the second; a delay before each pass would hold that one back far
    // longer.
    wait(990ms);
    EXPECT_EQ(std::tuple(box->x, passes), std::tuple(100, 0));
    wait(130ms);
    EXPECT_EQ(passes, 1);
    wait(120ms);
    EXPECT_EQ(passes, 2);
}

TEST_F(Engine, AChangePlaysOnceAndStaysInTheTable) {
    follow(box);
    auto other = named("other", stage.add<Rect>(Frame{0, 0, 10, 10}));
    follow(other);
    const auto steps = table({.aniStream = {{.name = "go", .repeats = 3}}, .steps = {{.t = 100ms, .x = 10}}});
    int passes = 0;
    // toData rewrites step 1 in the shared table and plays it once, although the stream repeats
    // three times. The 60 stays there, so other, starting from 0, gets past 55, which the old
    // value of 10 would not allow.
    motion.changeValue(box,
                       {.aniData = steps, .aniName = "go", .toData = {{.step = 1, .x = 60, .ons = [&] { ++passes; }}}});
    wait(1s);
    EXPECT_EQ(std::tuple(passes, box->attached<Motion>()->status), std::tuple(1, Status::away));
    EXPECT_NEAR(box->x, 160, 7);
    EXPECT_EQ(steps->steps[0].x, 60);
    motion.readyGo(other, steps, "go");
    wait(150ms);
    EXPECT_GT(other->x, 55);
}

TEST_F(Engine, PositionsAreOffsetsUnlessAbsolute) {
    // With addXY off, 30 is the position itself and not 100 + 30. The stream counts from the
    // origin too: y goes to 50, not 250, and x, left out of the step, returns to 0.
    motion.init(box, {.set = StartValues{.addXY = false, .x = 30}});
    motion.follow(box);
    EXPECT_EQ(box->x, 30);
    EXPECT_EQ(box->y, 0); // A position left out is the parent's origin.
    motion.readyGo(box, table({.aniStream = {{.name = "go"}}, .steps = {{.t = 100ms, .y = 50}}}), "go");
    wait(300ms);
    EXPECT_NEAR(box->x, 0, 1);
    EXPECT_NEAR(box->y, 50, 6);
}

TEST_F(Engine, SpacesBoundBothModes) {
    Motion& fields = follow(box);
    // Spaces are measured from the first position: 0.1 on both sides keeps x between 99.9 and
    // 100.1, so a step of 80 and a force target of -500 both stop at an edge.
    fields.leftSpace = fields.rightSpace = 0.1f;
    motion.readyGo(box, table({.aniStream = {{.name = "go"}}, .steps = {{.t = 100ms, .x = 80, .y = 80}}}), "go");
    wait(60ms);
    EXPECT_EQ(box->x, 100.1f);
    EXPECT_GT(box->y, 230); // No space below: unbounded.
    fields.status = Status::force;
    motion.forceCont(box, {.x = -500, .y = 200});
    wait(300ms);
    EXPECT_EQ(box->x, 99.9f);
}

TEST_F(Engine, ForceContTakesTheTargetsThatAreNotBlocked) {
    Motion& fields = motion.init(box);
    fields.block.x = true;
    // x is blocked, so neither 1 nor 9 gets in and it keeps 100; y and alpha come from the
    // targets, r from the options. The second call, without options, shows the defaults of 30 ms
    // and 0.05.
    motion.forceCont(box, {.x = 1, .y = 2, .alpha = 0.5f}, {.delay = 10ms, .speed = 0.3f, .x = 9, .r = 45});
    EXPECT_EQ(std::tuple(fields.force.x, fields.force.y, fields.force.r, fields.force.a, fields.force.xs),
              std::tuple(100, 2, 45, 0.5f, 1));
    motion.forceCont(box, {.x = 5, .y = 6});
    EXPECT_EQ(std::tuple(fields.delay_force, fields.speed_force, fields.force.y), std::tuple(30ms, 0.05f, 6));
}

TEST_F(Engine, ForceTargetsAreRefreshedAfterTheirDelay) {
    wait(1s); // A refresh that never happened counts from the clock's 0.
    Motion& fields = follow(box);
    fields.status = Status::force;
    motion.forceCont(box, {.x = 100, .y = 200}, {.delay = 30ms, .speed = 0.5f});
    std::vector<int> copies;
    for (int tick = 1; tick <= 16; ++tick) {
        motion.forceCont(box, {.x = 100.f + static_cast<float>(tick), .y = 200}, {.delay = 30ms, .speed = 0.5f});
        const float before = fields.target_force.x;
        wait(10ms);
        if (fields.target_force.x != before)
            copies.push_back(tick);
    }
    // The first tick only arms the refresh; then every fifth tick copies.
    EXPECT_THAT(copies, testing::ElementsAre(2, 7, 12));
}

TEST_F(Engine, TheCornerSpringLeansThePicture) {
    Motion& fields = follow(box);
    fields.status = Status::force;
    fields.moreXY = true;
    fields.pathWay = PathWay::wayX;
    fields.pathSpringX = 5;
    fields.targetsFromLeft = {30, -10, 30, 10, -30, -10, -30, 10};
    wait(10ms);
    EXPECT_EQ(fields.pathSpring, 3);
    // Each target is multiplied by pathSpring, 3 * 30 = 90, and each tick covers 0.3 of the way
    // left: first 0.3 * 90 = 27, then 0.3 * (90 - 27) = 18.9 more.
    EXPECT_EQ(fields.smooth, (Quad{{{90, -30}, {90, 30}, {-90, -30}, {-90, 30}}}));
    EXPECT_NEAR(box->path[0].x, 27, 1e-4);
    wait(10ms);
    EXPECT_NEAR(box->path[0].x, 27 + 0.3 * 63, 1e-4);
}

TEST_F(Engine, ACentreMarkerBecomesTheAnchor) {
    auto marker = stage.add<Rect>(Frame{190, 200, 4, 4});
    motion.init(box, {.center = marker});
    // The marker stands 90 to the right, and 90 / 300 = 0.3 on top of the middle anchor 0.5 gives
    // 0.8. x becomes 190 along with it, so the picture does not jump.
    EXPECT_FLOAT_EQ(box->anchorX, 0.8f);
    EXPECT_EQ(std::tuple(box->x, box->y, marker->isVisible), std::tuple(190, 200, false));
    EXPECT_EQ(box->attached<Motion>()->firstX, 190);
}

TEST_F(Engine, AStreamStartsFromWhereTheSpringLeftIt) {
    Motion& fields = follow(box);
    fields.status = Status::force;
    motion.forceCont(box, {.x = 500, .y = 200}, {.delay = 0ms, .speed = 0.5f});
    wait(100ms);
    const float sprung = box->x;
    EXPECT_GT(sprung, 300);
    motion.readyGo(box, fields.aniIn, "appear");
    wait(10ms);
    EXPECT_EQ(fields.status, Status::play);
    EXPECT_EQ(fields.start.x, sprung);
}

TEST_F(Engine, WhatTheKitNeverAsksForIsRefusedAndSaid) {
    Motion& fields = follow(box);
    // none has a step of 0 ms, back ends before it begins, and past asks for step 3 of 2. The last
    // two share the "plays steps" line, hence its count of 2.
    const auto steps = table({.aniStream = {{.name = "none", .first = 1, .last = 1},
                                            {.name = "back", .first = 2, .last = 1},
                                            {.name = "past", .first = 1, .last = 3}},
                              .steps = {{.t = 0ms, .x = 50}, {.t = 100ms}}});
    for (const auto* stream : {"none", "back", "past", "missing"})
        motion.readyGo(box, steps, stream);
    wait(200ms);
    EXPECT_EQ(std::tuple(fields.status, box->x), std::tuple(Status::away, 100));
    EXPECT_EQ(logged("step 1 of stream none has no duration"), 1);
    EXPECT_EQ(logged("has no stream missing"), 1);
    EXPECT_EQ(logged("plays steps"), 2);

    motion.follow(box);
    EXPECT_EQ(logged("box is followed already"), 1);
    auto nameless = stage.add<Rect>(Frame{0, 0, 10, 10});
    motion.init(nameless);
    motion.follow(nameless);
    EXPECT_EQ(logged("without a name"), 1);

    motion.readyGo(box, table({.aniStream = {{.name = "ring"}}, .steps = {{.t = 50ms, .s = 3}}}), "ring");
    wait(100ms);
    EXPECT_EQ(logged("box has no sound host for sound 3"), 1);
}

TEST_F(Engine, AnObjectRemovedWhileItMovesJustStops) {
    follow(box);
    motion.readyGo(box, table({.aniStream = {{.name = "go", .repeats = 0}}, .steps = {{.t = 100ms, .x = 50}}}), "go");
    wait(50ms);
    box->removeSelf();
    wait(300ms);
    EXPECT_FALSE(box);
}

TEST_F(Engine, ACallbackThatRemovesItsObjectEndsTheTick) {
    follow(box);
    // The object goes while the tick is still working on it, so the engine may not touch it after
    // the callback returns.
    motion.readyGo(box,
                   table({.aniStream = {{.name = "go"}}, .steps = {{.t = 50ms, .one = [this] { box->removeSelf(); }}}}),
                   "go");
    wait(200ms);
    EXPECT_FALSE(box);
}

TEST_F(Engine, TheRevealOpensOverItsWindow) {
    box->y = 1000;
    motion.followInit(box, {.hideX = 0, .hideY = 200, .hideA = 0, .hideR = 30, .hideXS = 0.5f, .hideYS = 0.5f});
    EXPECT_EQ(std::tuple(box->y, box->alpha, box->rotation, box->xScale), std::tuple(1200, 0, 30, 0.5f));
    // Travel, offset from y = 1000, and alpha: hidden at 100, half open at 200, open at 400; at
    // 551 the box stays in place but is faded out again.
    const std::tuple<float, float, float> cases[] = {{100, 200, 0}, {200, 100, 0.5f}, {400, 0, 1}, {551, 0, 0}};
    for (const auto& [travel, below, alpha] : cases) {
        motion.followGetData(travel, box);
        const Pose& followed = *box->attached<Motion>()->followed;
        EXPECT_EQ(std::tuple(followed.y - 1000, followed.a), std::tuple(below, alpha)) << travel;
    }
    // The last case left alpha at 0, so the open pose is set again before the spring runs towards
    // it.
    motion.followGetData(400, box);
    motion.followCont(box);
    wait(1500ms);
    EXPECT_NEAR(box->y, 1000, 0.5);
    EXPECT_NEAR(box->rotation, 0, 0.1);
    EXPECT_NEAR(box->alpha, 1, 0.01);
}

TEST_F(Engine, TheStepModeMovesBetweenSections) {
    box->y = 1000;
    motion.followInit(box, {.hideA = 0, .eachStep = {{0, 0}, {100, 40}, {200, 80}}});
    // Travel 800 is section 2 by the travel; the host's section is 1, half-way to the next.
    motion.followGetData(800, box, {.mainGap = 100, .nowCut = 1});
    const Pose followed = *box->attached<Motion>()->followed;
    // Half-way from entry {0, 0} to {100, 40} is {50, 20}; added to the box's first position this
    // gives 150, 1020.
    EXPECT_EQ(std::tuple(followed.x, followed.y), std::tuple(100 + 0 + 100 * 0.5f, 1000 + 0 + 40 * 0.5f));
    // No section 4 to go to: the values stay.
    motion.followGetData(800, box, {.mainGap = 200, .nowCut = 3});
    EXPECT_EQ(box->attached<Motion>()->followed->x, followed.x);
    EXPECT_EQ(logged("addThis : "), 2);
}

TEST_F(Engine, CornerModePlaysThePicturesCorners) {
    Motion& fields = follow(box);
    fields.moreXY = true;
    const Quad leaning{{{10, 0}, {-10, 0}, {-10, 0}, {10, 0}}};
    motion.readyGo(box, table({.aniStream = {{.name = "lean"}}, .steps = {{.t = 100ms, .corners = leaning}}}), "lean");
    wait(60ms);
    EXPECT_GT(box->path[0].x, 2);
    EXPECT_LT(box->path[0].x, 8);
    wait(200ms);
    EXPECT_NEAR(box->path[0].x, 10, 1);
    EXPECT_NEAR(box->path[1].x, -10, 1);
}

TEST_F(Engine, TheRevealWithoutDataHoldsStill) {
    // With no travel given, the target stays the hidden pose: y is 200 + 200 = 400 and alpha 0.5.
    motion.followInit(box, {.hideY = 200, .hideA = 0.5f});
    motion.followCont(box);
    wait(300ms);
    EXPECT_EQ(std::tuple(box->y, box->alpha), std::tuple(400, 0.5f));
}

} // namespace
} // namespace tolvank
