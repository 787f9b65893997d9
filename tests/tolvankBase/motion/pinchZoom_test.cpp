/*
 * Plays one and two finger gestures on a pad over the whole screen and reads what they make of the
 * map's targets. The gestures change the aim held in ZoomTargets, so the tests look there and not
 * at the map's own position or scale.
 */
#include "engine/display/rect.h"
#include "tests/support/app/test_app.h"
#include "tolvankBase/motion/pinchZoom.h"

#include <gmock/gmock.h>

namespace tolvank {
namespace {

struct Pinch : testing::Test, tests::TestShell {
    PinchZoom pinch{display};
    Ref<Group> map = stage.add<Group>();
    Ref<Rect> pad = stage.add<Rect>(wholeScreen);
    int taps = 0;

    Pinch() {
        map->y = 400;
        // The map, its rest and its aim all start at 400, so no movement is pending before the
        // first touch.
        map->attach<ZoomTargets>() = {.firstY = 400, .targetY = 400};
        pinch.move(pad, {.g_items = map, .pageHeight = 1600, .map_return = [this] { ++taps; }});
    }
    ZoomTargets& targets() { return map->attach<ZoomTargets>(); }
};

TEST_F(Pinch, OnlyATapWithoutAMoveReturns) {
    press({300, 300});
    release();
    EXPECT_EQ(taps, 1);
    press({300, 300});
    // Moving by 10 is enough to make the press a pan, so its release does not count as a tap.
    moveTo({300, 310});
    release();
    EXPECT_EQ(taps, 1);
}

TEST_F(Pinch, OneFingerPansWithinTheBound) {
    press({300, 300});
    moveTo({300, 420});
    EXPECT_EQ(targets().targetY, 520);
    release();
    EXPECT_EQ(targets().targetY, 520); // Within 800 + 30 of the rest: left alone.
    press({300, 100});
    // The second pan goes on from the first: 520 + 600 = 1120. That is past 830, so the release
    // pulls the aim back to 800.
    moveTo({300, 700});
    release();
    EXPECT_EQ(targets().targetY, 800); // Set back onto the bound, half the page less half the screen.
}

TEST_F(Pinch, TwoFingersZoomByTheirDistance) {
    map->setScale(1.5f);
    press({500, 400}, 1);
    press({600, 400}, 2);
    // The fingers go from 100 to 200 apart. The factor 2 multiplies the map's scale of 1.5, which
    // gives 3.
    moveTo({700, 400}, 2);
    EXPECT_FLOAT_EQ(targets().targetXS, 3);
    EXPECT_FLOAT_EQ(targets().targetYS, 3);
    EXPECT_EQ(logged("distance = 100"), 1);
    EXPECT_EQ(logged("newDistance(200) / distance(100) = scale(2)"), 1);
    release(2);
    release(1);
}

} // namespace
} // namespace tolvank
