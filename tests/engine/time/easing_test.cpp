/*
 * Compares easing curves with known values at the quarters and checks that times past the end are
 * not clamped.
 */
#include "engine/time/easing.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Easing, CurvesPassThroughTheirKnownPoints) {
    using enum Ease;
    // The values follow from the formulas: in is cubic, so a quarter gives 0.25 cubed, 0.015625,
    // and outQuint gives 1 - 0.75 to the fifth, 0.762695. Elastic and back curves leave the range
    // from 0 to 1 on the way.
    const struct {
        Ease curve;
        double quarter, half, threeQuarters;
    } cases[] = {
        {linear, 0.25, 0.5, 0.75},
        {inQuad, 0.0625, 0.25, 0.5625},
        {outQuad, 0.4375, 0.75, 0.9375},
        {inOutQuad, 0.125, 0.5, 0.875},
        {inExpo, 0.005524, 0.03125, 0.176777},
        {outExpo, 0.823223, 0.96875, 0.994476},
        {inOutExpo, 0.015625, 0.5, 0.984375},
        {inElastic, -0.005524, -0.015625, 0.088388},
        {outElastic, 0.911612, 1.015625, 1.005524},
        {inOutElastic, -0.007813, 0.5, 1.007812},
        {inBack, -0.064137, -0.087698, 0.18259},
        {outBack, 0.81741, 1.087697, 1.064137},
        {inOutBack, -0.099682, 0.5, 1.099682},
        {inBounce, 0.027344, 0.234375, 0.527344},
        {outBounce, 0.472656, 0.765625, 0.972656},
        {inOutBounce, 0.117188, 0.5, 0.882812},
        {in, 0.015625, 0.125, 0.421875},
        {out, 0.578125, 0.875, 0.984375},
        {inOut, 0.0625, 0.5, 0.9375},
        {outIn, 0.4375, 0.5, 0.5625},
        {outQuint, 0.762695, 0.96875, 0.999023},
    };
    for (const auto& [curve, quarter, half, threeQuarters] : cases) {
        SCOPED_TRACE(static_cast<int>(curve));
        // The ends are held far tighter than the points between, which are written with six
        // decimals. A plain 2^(10(t - 1)) would fail here for inExpo, as it gives about 0.001 at
        // 0.
        EXPECT_NEAR(ease(curve, 0), 0, 1e-12);
        EXPECT_NEAR(ease(curve, 0.25), quarter, 1e-6);
        EXPECT_NEAR(ease(curve, 0.5), half, 1e-6);
        EXPECT_NEAR(ease(curve, 0.75), threeQuarters, 1e-6);
        EXPECT_NEAR(ease(curve, 1), 1, 1e-12);
    }
}

TEST(Easing, DoesNotClamp) {
    EXPECT_DOUBLE_EQ(ease(Ease::linear, 1.1), 1.1);
    // 1 - (1 - 1.5)^2 = 0.75: past its end this curve turns back.
    EXPECT_DOUBLE_EQ(ease(Ease::outQuad, 1.5), 0.75);
}

} // namespace
} // namespace engine
