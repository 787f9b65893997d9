/*
 * Checks the easing curves as plain arithmetic, without a stage. chaseMove() gets the time t, the
 * start b, the change c and the duration d, and curve() reduces this to a run from 0 to 1. The
 * table ties together a curve's name, number and values, and the other tests cover mirror pairs,
 * exact ends, unknown codes and durations that are not positive.
 */
#include "tolvankBase/motion/moveCals.h"

#include <gmock/gmock.h>

namespace tolvank {
namespace {

double curve(EaseCode code, double u) {
    return chaseMove(code, {.t = u * 300, .b = 0, .c = 1, .d = 300});
}

TEST(MoveCals, EveryCurveHasItsWorkedValues) {
    // The columns are the values at a quarter, half and three quarters of the time. For iq they
    // are the squares 0.0625, 0.25 and 0.5625; for iex they are 2 to the power of 10(u - 1), so
    // 2^-5 = 0.03125 at the half. Values below 0 or above 1 belong to curves that overshoot.
    const std::tuple<std::string_view, double, double, double> table[] = {
        {"l", 0.25, 0.5, 0.75},
        {"iq", 0.0625, 0.25, 0.5625},
        {"oq", 0.4375, 0.75, 0.9375},
        {"ioq", 0.125, 0.5, 0.875},
        {"iex", 0.005524, 0.03125, 0.176777},
        {"oex", 0.823223, 0.96875, 0.994476},
        {"ioex", 0.015625, 0.5, 0.984375},
        {"ie", -0.005524, -0.015625, 0.088388},
        {"oe", 0.911612, 1.015625, 1.005524},
        {"ioe", -0.007813, 0.5, 1.007812},
        {"iba", -0.064137, -0.087698, 0.18259},
        {"oba", 0.81741, 1.087697, 1.064137},
        {"ioba", -0.099682, 0.5, 1.099682},
        {"ib", 0.027344, 0.234375, 0.527344},
        {"ob", 0.472656, 0.765625, 0.972656},
        {"iob", 0.117188, 0.5, 0.882812},
        {"i", 0.015625, 0.125, 0.421875},
        {"o", 0.578125, 0.875, 0.984375},
        {"io", 0.0625, 0.5, 0.9375},
        {"oi", 0.4375, 0.5, 0.5625},
    };
    int position = 0;
    for (const auto& [code, quarter, half, threeQuarters] : table) {
        SCOPED_TRACE(code);
        const auto ease = easeCodeNamed(code);
        ASSERT_TRUE(ease);
        // Row order is part of the check: the first row must be code number 1, so a new row or
        // code belongs at the same place in both.
        EXPECT_EQ(easeCodeAt(++position), ease);
        EXPECT_EQ(codeOf(*ease), code);
        EXPECT_NEAR(curve(*ease, 0.25), quarter, 1e-6);
        EXPECT_NEAR(curve(*ease, 0.5), half, 1e-6);
        EXPECT_NEAR(curve(*ease, 0.75), threeQuarters, 1e-6);
        // The plain power for iex would give 2^-10, about 0.001, at the start. The tight tolerance
        // demands a true 0.
        EXPECT_NEAR(curve(*ease, 0), 0, 1e-12);
        EXPECT_NEAR(curve(*ease, 1), 1, 1e-12);
    }
}

TEST(MoveCals, OutCurvesMirrorTheInCurves) {
    const std::pair<EaseCode, EaseCode> pairs[] = {{EaseCode::iq, EaseCode::oq}, {EaseCode::iex, EaseCode::oex},
                                                   {EaseCode::ie, EaseCode::oe}, {EaseCode::iba, EaseCode::oba},
                                                   {EaseCode::ib, EaseCode::ob}, {EaseCode::i, EaseCode::o}};
    // An out curve is its in curve run backwards and upside down. For iq at 0.25: 1 - 0.75 squared
    // = 0.4375, the table's value for oq.
    for (const auto& [in, out] : pairs)
        for (double u = 0.05; u < 1; u += 0.1)
            EXPECT_NEAR(curve(out, u), 1 - curve(in, 1 - u), 1e-9) << codeOf(in) << " at " << u;
}

TEST(MoveCals, EndsAreExactAndNothingIsClamped) {
    // Compared for equality, not nearness: a tween has to begin on b and end on b + c = 12 without
    // a rounding remainder.
    EXPECT_EQ(chaseMove(EaseCode::iex, {.t = 0, .b = 7, .c = 5, .d = 300}), 7);
    EXPECT_EQ(chaseMove(EaseCode::oex, {.t = 300, .b = 7, .c = 5, .d = 300}), 12);
    for (const auto ease : {EaseCode::ie, EaseCode::oe}) {
        EXPECT_EQ(chaseMove(ease, {.t = 0, .b = 7, .c = 5, .d = 300}), 7);
        EXPECT_EQ(chaseMove(ease, {.t = 300, .b = 7, .c = 5, .d = 300}), 12);
    }
    // Time past the duration carries on along the curve: 330 / 300 = 1.1, so 10 + 1.1 * 100 = 120.
    // A caller that must not overshoot has to limit t itself.
    EXPECT_NEAR(chaseMove(EaseCode::l, {.t = 330, .b = 10, .c = 100, .d = 300}), 120, 1e-9);
    // The bounce's arcs meet at 1 on both sides of a joint.
    EXPECT_NEAR(curve(EaseCode::ob, 2.5 / 2.75 - 1e-9), 1, 1e-6);
    EXPECT_NEAR(curve(EaseCode::ob, 2.5 / 2.75), 1, 1e-12);
}

TEST(MoveCals, CodesAreLookedUpWhole) {
    EXPECT_EQ(easeCodeNamed("o"), EaseCode::o);
    EXPECT_NEAR(curve(EaseCode::o, 0.5), 0.875, 1e-12); // Cubic, neither the quadratic nor the back curve.
    // Only the exact code counts: upper case, a trailing space or a longer name finds nothing.
    for (const std::string_view unknown : {"", "x", "outQuad", "O", "oba "})
        EXPECT_EQ(easeCodeNamed(unknown), std::nullopt) << unknown;
    // Numbers run from 1 to 20, and both neighbours of that range give no code.
    EXPECT_EQ(easeCodeAt(0), std::nullopt);
    EXPECT_EQ(easeCodeAt(21), std::nullopt);
}

TEST(MoveCals, AnEmptyDurationGivesTheEndNeverNaN) {
    for (const auto& [code, ease] : easeCodes) {
        // Dividing 0 by a duration of 0 would give NaN, which would spread into positions. A
        // duration of 0 or less counts as finished instead: 3 + 4 = 7, whatever t is.
        EXPECT_EQ(chaseMove(ease, {.t = 0, .b = 3, .c = 4, .d = 0}), 7) << code;
        EXPECT_EQ(chaseMove(ease, {.t = 10, .b = 3, .c = 4, .d = -5}), 7) << code;
    }
}

} // namespace
} // namespace tolvank
