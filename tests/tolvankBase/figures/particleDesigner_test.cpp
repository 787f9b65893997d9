/*
 * A missing particle file gives no emitter and one log line with its path, while a file with
 * nothing but a burst value is enough to build one.
 */
#include "tests/support/engine/test_engine.h"
#include "tolvankBase/figures/particleDesigner.h"

namespace tolvank {
namespace {

using namespace engine;

struct ParticleFiles : testing::Test, tests::TestEngine {};

TEST_F(ParticleFiles, AFileThatCannotBeReadGivesNoEmitter) {
    EXPECT_FALSE(newEmitter(stage, engine.files, File("anim/missing.json"), log));
    EXPECT_EQ(logged("anim/missing.json"), 1);
    write(File("anim/sparks.json"), R"({"burst": 5})");
    EXPECT_TRUE(newEmitter(stage, engine.files, File("anim/sparks.json"), log));
}

} // namespace
} // namespace tolvank
