/*
 * Drives skeletons and their animations from one small description, the crane, whose numbers are
 * chosen so that results can be worked out by hand. The fixture reads it through a real file, and
 * AnimationState then writes bone values into a Pose that persists from step to step. Tests of
 * drawing put a Skeleton on the stage and compare bounds and pixels; tests of timing look at the
 * foot's x alone. The last ones damage or exaggerate the description and expect either a refusal
 * with one log line or finite results.
 */
#include "engine/animation/animation_state.h"
#include "engine/animation/skeleton.h"
#include "engine/display/rect.h"
#include "engine/io/json.h"
#include "tests/support/engine/test_engine.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using tests::IsColor;

// Keys are sparse on purpose: roll's middle key sets only y, hop has two keys at the same time,
// and stand has no length at all.
const Json crane = Json::parse(R"({
    "bones": [{"name": "foot", "x": 10}, {"name": "arm", "parent": "foot", "y": -50, "rotation": 90, "alpha": 0.5}],
    "pictures": [{"name": "hook", "bone": "arm", "width": 40, "height": 10, "x": 20}],
    "animations": {
        "roll": {"foot": [{"time": 0, "x": 0}, {"time": 500, "y": 7}, {"time": 1000, "x": 100}]},
        "hop": {"foot": [{"time": 0, "x": 200}, {"time": 1000, "x": 300, "ease": "inQuad"}, {"time": 1000, "x": 0}]},
        "stand": {"foot": [{"time": 0, "x": 500}], "arm": [{"time": 0, "rotation": 430}]}
    }})");

// Needs no picture file, so a skeleton can be built from any description that was accepted.
Ref<Shape> plainBox(Group& into, const Attachment& attachment) {
    return into.add<Rect>(Frame{0, 0, attachment.size.width, attachment.size.height});
}

struct Skeletons : testing::Test, tests::TestEngine {
    // Clears the log first, so that the lines afterwards belong to this read alone.
    std::optional<SkeletonData> read(const Json& description) {
        lines.clear();
        write("crane.json", description.dump());
        return SkeletonData::read(files, "crane.json", log);
    }

    // Rounds to hundredths so that exact comparison works. The pose is not reset between calls, so
    // what an earlier step wrote stays unless apply overwrites it.
    float footAfter(Seconds step) {
        state.update(step);
        state.apply(pose);
        return std::round(pose[0].x * 100) / 100;
    }

    // Must stay declared before state and pose, which are initialised from it in this order.
    SkeletonData data = read(crane).value();
    AnimationState state{data, log};
    Pose pose = data.setupPose;
};

TEST_F(Skeletons, PicturesFollowTheirBonesAndTheFlips) {
    writePng("crane_hook.png", {40, 10}, Color::hex(0xff0000));
    const auto skeleton = stage.add<Skeleton>(data, imagesAt("crane_"));
    skeleton->moveTo({100, 100});
    const auto hook = [&] {
        skeleton->updateWorldTransform();
        return PixelRect::nearest(find("hook")->contentBounds());
    };
    // The arm's alpha of 0.5 halves red over the black stage.
    EXPECT_THAT(pixel(110, 85), IsColor(0x800000));
    // The foot is at (110, 100) and the arm at (110, 50). Turned by 90 degrees, the arm's x axis
    // points down, so the hook's centre is (110, 70) and its 40 by 10 become 10 by 40.
    EXPECT_EQ(hook(), (PixelRect{105, 50, 115, 90}));

    skeleton->pose[0].xScale = 3;
    // The foot's scale acts after the arm's turn, so it widens the hook's short side from 10 to
    // 30.
    EXPECT_EQ(hook(), (PixelRect{95, 50, 125, 90}));

    skeleton->setToSetupPose();
    skeleton->flippedX = true;
    // Mirrored about the skeleton's own x of 100, 105 to 115 becomes 85 to 95.
    EXPECT_EQ(hook(), (PixelRect{85, 50, 95, 90}));
    EXPECT_THAT(pixel(90, 85), IsColor(0x800000));
    skeleton->flippedY = true;
    EXPECT_EQ(hook(), (PixelRect{85, 110, 95, 150}));
}

TEST_F(Skeletons, AMissingPictureIsAFailureUnlessAnotherMakerStandsIn) {
    EXPECT_FALSE(stage.add<Skeleton>(data, imagesAt("crane_"))->loaded());
    EXPECT_TRUE(stage.add<Skeleton>(data, plainBox)->loaded());
    EXPECT_THAT(lines, ElementsAre(HasSubstr("crane_hook.png")));
}

TEST_F(Skeletons, KeyframesEaseJumpAndLoop) {
    state.setAnimation("roll", true);
    // x runs from 0 to 100 straight past the key at 500 ms, which does not name it. y has a single
    // key, whose 7 also holds before its time.
    EXPECT_EQ(footAfter(250ms), 25);
    EXPECT_EQ(pose[0].y, 7);
    EXPECT_EQ(footAfter(10500ms), 75);

    state.setAnimation("hop", false);
    // The ease belongs to the key being approached: 200 + 100 * 0.5² = 225. y returns to its setup
    // value because hop does not move it.
    EXPECT_EQ(footAfter(500ms), 225);
    EXPECT_EQ(pose[0].y, 0);
    EXPECT_EQ(footAfter(5s), 0);
    pose = data.setupPose;
    // Once a finished animation has been applied at its end, it leaves the pose alone, so the
    // setup x of 10 remains.
    EXPECT_EQ(footAfter(1s), 10);
}

TEST_F(Skeletons, QueuedAnimationsWaitForTheEndOfAPass) {
    state.addAnimation("roll", true);
    EXPECT_EQ(footAfter(1500ms), 50);
    state.addAnimation("hop", false);
    state.addAnimation("stand", true);
    state.addAnimation("roll", false, 1s);
    EXPECT_EQ(footAfter(250ms), 75);
    // roll's second pass ends at 2000 ms, and this step reaches 2500 ms, which is 500 ms into hop.
    EXPECT_EQ(footAfter(750ms), 225);
    EXPECT_EQ(footAfter(1s), 500);
    // stand began at 3000 ms and the delay holds roll back until 4000 ms; the step ends at 4250
    // ms.
    EXPECT_EQ(footAfter(750ms), 25);

    state.addAnimation("stand", false);
    // Drops the queued stand, which would otherwise put the foot at 500. An unknown name changes
    // nothing.
    state.setAnimation("roll", true);
    EXPECT_FALSE(state.setAnimation("fly", true));
    EXPECT_EQ(logged("fly"), 1);
    EXPECT_EQ(footAfter(3500ms), 50);
    EXPECT_EQ(footAfter(Seconds{NAN}), 50);
}

TEST_F(Skeletons, ACrossfadeBlendsBothAndSurvivesAnInterruption) {
    state.setMix("roll", "stand", 1s);
    state.setMix("stand", "hop", 1s);
    state.setAnimation("roll", true);
    state.setAnimation("stand", false);
    // The outgoing roll keeps moving: halfway through the mix, (50 + 500) / 2 = 275.
    EXPECT_EQ(footAfter(500ms), 275);
    // 430 degrees equals 70, and the blend takes the short way from the setup's 90, so half of it
    // is 80.
    EXPECT_EQ(pose[1].rotation, 80);

    state.setAnimation("hop", true);
    // The new fade starts from the blended pose, so the foot does not jump.
    EXPECT_EQ(footAfter(0s), 275);
    EXPECT_EQ(footAfter(1500ms), 225);
}

TEST_F(Skeletons, ADamagedFileGivesOneLineThatSaysWhatIsWrong) {
    const std::vector<std::tuple<std::string, Json, std::string>> cases{
        {"/bones", 3, "bones must be a list"},
        {"/bones/0/parent", "arm", "bones[0].parent names a bone that is not listed before it"},
        {"/bones/1/name", "foot", "is taken"},
        {"/pictures/0/name", "/etc/hook", "out of its folder"},
        {"/pictures/0/width", 1e9, "width must be a number"},
        {"/animations/roll/leg", Json::array(), "animations.roll.leg names a bone"},
        {"/animations/roll/foot/2/time", 100, "lies before"},
        {"/animations/roll/foot/1/ease", "wobble", "not a known name"},
    };
    for (const auto& [place, value, reason] : cases) {
        Json damaged = crane;
        // Assigning through a pointer also adds members that are absent, such as leg or ease.
        damaged[Json::json_pointer(place)] = value;
        EXPECT_FALSE(read(damaged));
        EXPECT_THAT(lines, ElementsAre(AllOf(HasSubstr("crane.json"), HasSubstr(reason))));
    }
}

TEST_F(Skeletons, AnyValueAnywhereIsRefusedOrPlaysSoundly) {
    // Flattening yields a pointer to each leaf, so each value in the crane is replaced in turn.
    const Json places = crane.flatten();
    for (const auto& place : places.items())
        for (const auto& value : Json::parse(R"([null, "", "foot", [], {}, 0, -1, 1e-320, 10000, 1e300])")) {
            Json changed = crane;
            changed[Json::json_pointer(place.key())] = value;
            const auto accepted = read(changed);
            ASSERT_EQ(lines.size(), accepted ? 0 : 1) << changed;
            if (!accepted)
                continue;
            Skeleton skeleton(display, *accepted, plainBox);
            AnimationState player(*accepted, log);
            for (const auto& animation : accepted->animations) {
                player.setAnimation(animation.name, true);
                player.update(1200ms);
                player.apply(skeleton.pose);
                skeleton.updateWorldTransform();
                ASSERT_TRUE(std::isfinite(skeleton.size().width)) << changed;
            }
        }
}

TEST_F(Skeletons, ALongChainOfLargeScalesStaysFinite) {
    Json giant = crane;
    std::string tip = "arm";
    for (int link = 0; link < 100; ++link) {
        // Each new bone hangs on the previous one. Multiplied out, the scales would reach 100^100,
        // far beyond the range of a float.
        const auto parent = std::exchange(tip, std::to_string(link));
        giant["bones"].push_back({{"name", tip}, {"parent", parent}, {"x", 9}, {"xScale", 100}, {"rotation", 30}});
    }
    giant["pictures"][0]["bone"] = tip;
    EXPECT_TRUE(std::isfinite(stage.add<Skeleton>(read(giant).value(), plainBox)->size().width));
    paint();
}

} // namespace
} // namespace engine
