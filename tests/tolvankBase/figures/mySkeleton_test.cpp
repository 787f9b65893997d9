/*
 * A small skeleton with one bone is written to disk, loaded by file prefix and played, and its
 * rotation is read to learn how far the animation has come. Skeletons are addressed by the name
 * given to getSkeleton, so that call comes before playAnim, setSpeed and remove. The last test
 * covers files that cannot be read, for skeletons and for particle emitters.
 */
#include "engine/display/rect.h"
#include "tests/support/engine/test_engine.h"
#include "tolvankBase/figures/mySkeleton.h"
#include "tolvankBase/figures/particleDesigner.h"

#include <gmock/gmock.h>

namespace tolvank {
namespace {

using namespace engine;

struct Skeletons : testing::Test, tests::TestEngine {
    MySkeleton skeletons{display, log};

    Skeletons() {
        // The prefix anim/progressAni_down is joined straight to skeleton.json and to the
        // picture's arm.png. The turn runs from 0 to 100 in 1000 ms, so at normal pace the
        // rotation is a tenth of the milliseconds played.
        write(File("anim/progressAni_downskeleton.json"), R"({
            "bones": [{"name": "arm"}],
            "pictures": [{"name": "arm", "bone": "arm", "width": 40, "height": 10}],
            "animations": {"turn": {"arm": [{"time": 0, "rotation": 0}, {"time": 1000, "rotation": 100}]}}
        })");
        writePng(File("anim/progressAni_downarm.png"), PixelSize{40, 10}, white);
    }
    // Reads the single bone, and needs skeleton_ to be set by the test first.
    float turned() const { return skeleton_->pose[0].rotation; }
    Ref<Skeleton> skeleton_;
};

TEST_F(Skeletons, APrefixNamesTheFilesAndTheAnimationPlaysByItself) {
    skeleton_ = skeletons.getSkeleton("down", File("anim/progressAni_down"), stage).group;
    ASSERT_TRUE(skeleton_);
    EXPECT_EQ(skeleton_->name, "down");
    EXPECT_THAT(skeletons.getSkeleton("down", File("anim/progressAni_down"), stage).animationList(),
                testing::ElementsAre("turn"));
    EXPECT_EQ(logged("turn <<<<<"), 1);
    skeletons.playAnim("down", "turn", false, true);
    wait(500ms);
    EXPECT_NEAR(turned(), 50, 2);
}

TEST_F(Skeletons, TheDivisorSetsThePace) {
    skeleton_ = skeletons.getSkeleton("down", File("anim/progressAni_down"), stage).group;
    // A divisor of 2000 halves the pace: 500 ms play 250 ms of the turn, which gives 25. Changing
    // it to 500 in mid-play doubles the pace, so 250 ms more add 50 and reach 75.
    skeletons.setSpeed("down", 2000);
    skeletons.playAnim("down", "turn", false, false);
    wait(500ms);
    EXPECT_NEAR(turned(), 25, 2);
    skeletons.setSpeed("down", 500);
    wait(250ms);
    EXPECT_NEAR(turned(), 75, 2);
    // Zero cannot serve as a divisor, so it is answered with a log line.
    skeletons.setSpeed("down", 0);
    EXPECT_EQ(logged("would stop time"), 1);
}

TEST_F(Skeletons, RemoveFreezesThePose) {
    skeleton_ = skeletons.getSkeleton("down", File("anim/progressAni_down"), stage).group;
    skeletons.playAnim("down", "turn", false, false);
    wait(300ms);
    // Removing ends the animation but leaves the group, and the pose it had reached, in existence.
    skeletons.remove("down");
    const float frozen = turned();
    wait(500ms);
    EXPECT_EQ(turned(), frozen);
    EXPECT_EQ(logged("V:remove is activated"), 1);
    EXPECT_TRUE(skeleton_);
}

TEST_F(Skeletons, FilesThatCannotBeReadGiveNothing) {
    EXPECT_FALSE(skeletons.getSkeleton("up", File("anim/missing_"), stage));
    // The failed load registered no name, so playing it only logs.
    skeletons.playAnim("up", "turn", true, false);
    EXPECT_EQ(logged("there is no skeleton up"), 1);
    EXPECT_FALSE(newEmitter(stage, engine.files, File("anim/missing.json"), log));
    write(File("anim/sparks.json"), R"({"burst": 5})");
    EXPECT_TRUE(newEmitter(stage, engine.files, File("anim/sparks.json"), log));
}

} // namespace
} // namespace tolvank
