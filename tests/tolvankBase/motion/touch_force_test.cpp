/*
 * Drives touchForce on a square 100 wide with simulated fingers and checks which of its callbacks
 * run. Each callback appends its name to a shared list, so the tests see their order as well as
 * their number. Availability and the rapid delay are lambdas over fields of the fixture, which
 * lets a test change them after the object has been wired.
 */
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
    Milliseconds rapid{0};

    Force() {
        const auto note = [this](std::string what) {
            return [this, what](const TouchEvent&) { heard.push_back(what); };
        };
        touchForce(card, {.forceBegan = note("began"),
                          .forceMove = note("move"),
                          .forceEnd = note("end"),
                          .touchAvail = [this] { return available; },
                          .rapidDelay = [this] { return rapid; }});
    }
};

TEST_F(Force, TheFingerKeepsTheObjectFromPressToRelease) {
    press({210, 190});
    const ForceTouch& touch = *card->attached<ForceTouch>();
    // The offset is the card's position minus the finger's: 200 - 210 = -10 across and 200 - 190 =
    // 10 down.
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

TEST_F(Force, OneFingerDrivesTheObjectAndTheOthersAreIgnored) {
    display.touches().multitouch = true;
    press({210, 210}, 0);
    press({260, 260}, 1); // On the same object: neither a second press nor a new grab offset.
    // Had the second finger's press been taken, this would be 200 - 260 = -60.
    EXPECT_EQ(card->attached<ForceTouch>()->forceStartX, -10);
    moveTo({300, 300}, 1);
    release(1);
    EXPECT_TRUE(card->attached<ForceTouch>()->isFocus) << "the other finger does not end the drag";
    moveTo({400, 400}, 0);
    release(0);
    EXPECT_THAT(heard, testing::ElementsAre("began", "move", "end"));
    press({210, 210}, 1); // Free again, for any finger.
    release(1);
    EXPECT_THAT(heard, testing::ElementsAre("began", "move", "end", "began", "end"));
}

TEST_F(Force, APressTooSoonAfterTheLastAcceptedIsRefused) {
    rapid = 10ms;
    tap({210, 210});
    wait(9ms);
    tap({210, 210});
    EXPECT_EQ(logged("cannot touch this button now"), 1);
    wait(1ms);
    tap({210, 210}); // Ten after the last accepted press: the refused one does not count.
    // No wait separates this tap from the accepted one before it, so it comes 0 ms after that
    // press, under the limit of 10, and brings the count of refusals to 2.
    tap({210, 210});
    EXPECT_EQ(logged("cannot touch this button now"), 2);
    EXPECT_THAT(heard, testing::ElementsAre("began", "end", "began", "end"));
}

} // namespace
} // namespace tolvank
