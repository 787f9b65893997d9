#include "engine/display/rect.h"
#include "tests/support/engine/test_engine.h"
#include "tolvankBase/motion/touch_force.h"

#include <gmock/gmock.h>

namespace tolvank {
namespace {

struct Force : testing::Test, tests::TestEngine {
    Ref<Rect> card = stage.add<Rect>(Frame{200, 200, 100, 100});
    std::vector<std::string> heard;
    bool available = true;

    Force() {
        const auto note = [this](std::string what) {
            return [this, what](const TouchEvent&) { heard.push_back(what); };
        };
        touchForce(card, {.forceBegan = note("began"),
                          .forceMove = note("move"),
                          .forceEnd = note("end"),
                          .touchAvail = [this] { return available; }});
    }
};

TEST_F(Force, TheFingerKeepsTheObjectFromPressToRelease) {
    press({210, 190});
    const ForceTouch& touch = *card->attached<ForceTouch>();
    EXPECT_EQ(std::tuple(touch.isFocus, touch.forceStartX, touch.forceStartY), std::tuple(true, -10, 10));
    moveTo({500, 600}); // Far off the card, and still its own.
    moveTo({520, 600});
    EXPECT_EQ(touch.buttonCheck, 2);
    release();
    EXPECT_FALSE(card->attached<ForceTouch>()->isFocus);
    EXPECT_THAT(heard, testing::ElementsAre("began", "move", "move", "end"));
}

TEST_F(Force, APressIsRefusedWhileTouchesAreNotAvailable) {
    available = false;
    press({200, 200});
    moveTo({220, 200});
    release();
    EXPECT_TRUE(heard.empty());
}

} // namespace
} // namespace tolvank
