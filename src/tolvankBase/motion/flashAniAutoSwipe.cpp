/*
 * Checks a swipe request, then lets two callbacks share one Swipe: the touch listener works out
 * goals, and a timer moves the objects toward them. Until a direction is decided, movements
 * re-base the leg at the finger; afterwards each one turns distance into a goal between the
 * recorded start values and the aimed keyframe. A turn of the finger closes the leg, and the next
 * movement opens another. Release replaces the goals with one whole keyframe.
 */
#include "tolvankBase/motion/flashAniAutoSwipe.h"

#include "engine/display/display.h"
#include "tolvankBase/services/shared_context.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace tolvank {
namespace {

using namespace std::chrono_literals;

/// x, y, rotation, xScale, yScale, alpha.
using Values = std::array<float, 6>;

// The helpers from here to place must agree on the order of Values, since smoothing, aiming and
// comparing work by index alone.
Values valuesOf(const KeyframeRow& row) {
    return {row.x, row.y, row.r, row.xS, row.yS, row.a};
}
Values valuesOf(const DisplayObject& object) {
    return {object.x, object.y, object.rotation, object.xScale, object.yScale, object.alpha};
}
void place(DisplayObject& object, const Values& values) {
    object.x = values[0], object.y = values[1], object.rotation = values[2];
    object.xScale = values[3], object.yScale = values[4], object.alpha = values[5];
}

struct Chased {
    Ref<> object;
    KeyframeRows rows; ///< A copy: the page may let its own go.
    Values start{};
    std::optional<Values> destin;
    std::optional<Values> goal;
};

// Owned jointly by the timer and the touch listener. The log is only referenced, so it must
// outlive both.
struct Swipe {
    std::vector<Chased> chased;
    SwipeRange range;
    ScrubOptions options;
    const Log& log;

    int thisWay = 1;
    std::optional<int> nextWay, prevWay;
    int changeHowMany = 0;
    std::optional<float> t;

    bool checking = false;
    int checkingNum = 0;
    std::optional<int> wayTarget;
    int way = 0;
    float wayStart = 0, wayEnd = 0;
    int wayChangeDelay = 0;
    Point legStart;
    int legFrom = 1;        ///< The aim when the leg began: where a short leg that the rules leave open goes back to.
    bool heldAtEnd = false; ///< The leg wanted a keyframe past the last.
    bool isFocus = false;

    // Keyframes count from 1; the caller keeps them inside the range, which rangeOf has checked
    // against the rows of each object.
    const KeyframeRow& row(const Chased& one, int keyframe) const { return one.rows[keyframe - 1]; }
    float along(Point point) const { return options.swipeDirect == SwipeAxis::x ? point.x : point.y; }
    int hold(int keyframe) const { return std::clamp(keyframe, range.startAni, range.endAni); }

    // Closes a tenth of the remaining gap per tick: from 0 toward 100 the values run 10, 19, 27.1.
    // The deciding movement leaves wayChangeDelay at 1, so gliding starts on the third movement
    // after it.
    void smooth() {
        if (!checking || wayChangeDelay <= 3)
            return;
        for (auto& one : chased) {
            if (!one.object || !one.goal)
                continue;
            Values now = valuesOf(*one.object);
            for (size_t k = 0; k < now.size(); ++k)
                now[k] += ((*one.goal)[k] - now[k]) * 0.1f;
            place(*one.object, now);
        }
    }

    void began(const Ref<>& target) {
        changeHowMany = 0;
        target->display().touches().setFocus(target);
        isFocus = true;
        checking = false;
        checkingNum = 0;
        way = 0;
        wayStart = wayEnd = 0;
        wayChangeDelay = 0;
        // A later touch resumes from the keyframe of the last release. The very first gets 0,
        // which moved raises to startAni.
        wayTarget = wayTarget ? hold(*wayTarget) : 0;
    }

    void moved(Point finger) {
        if (!checking) {
            legStart = finger;
            wayChangeDelay = 0;
            for (auto& one : chased)
                if (one.object)
                    one.start = valuesOf(*one.object);
            // Dereferencing is sound because hear passes movements on only after began, which
            // fills wayTarget.
            wayTarget = *wayTarget <= range.startAni ? range.startAni : std::min(*wayTarget, range.endAni);
            legFrom = *wayTarget;
        }
        ++wayChangeDelay;
        // Counts 0 to 4 gather samples, the second and fifth being kept; the sixth movement
        // decides and starts the count over.
        if (checkingNum <= 4) {
            if (checkingNum == 1)
                wayStart = along(finger);
            if (checkingNum == 4)
                wayEnd = along(finger);
            ++checkingNum;
        } else {
            decide();
        }
        drive(finger);
    }

    // Turns the two samples into a direction. Samples 200 and 230 give +1, so an aim of 1 becomes
    // 2; with thisReverse the same drag gives -1, and hold keeps the aim at startAni.
    void decide() {
        const float travel = (wayEnd - wayStart) * (options.thisReverse ? -1.f : 1.f);
        const int direction = travel > 0 ? 1 : travel < 0 ? -1 : 0;
        if (!checking) {
            if (options.directChangible || changeHowMany == 0) {
                *wayTarget += direction;
                changeHowMany = 1;
            }
            heldAtEnd = *wayTarget > range.endAni;
            wayTarget = std::min(*wayTarget, range.endAni);
            checking = true;
        }
        thisWay = hold(*wayTarget);
        nextWay = thisWay;
        prevWay = thisWay - 1;
        for (auto& one : chased)
            one.destin = valuesOf(row(one, thisWay));
        if (way == 0) {
            // The first direction is just remembered. A different one later reopens the leg, so
            // the next movement records fresh start values and the next decision may shift the
            // aim.
            way = direction;
        } else if (way != direction) {
            way = direction;
            checking = false;
        }
        checkingNum = 0;
    }

    // Interpolates from the leg's start values: with start 10, destin 110, thisD 100 and 40 units
    // of travel, the goal is 50. Capping the travel at thisD keeps the goal from passing the
    // keyframe.
    void drive(Point finger) {
        if (chased.empty() || !chased.front().destin)
            return;
        t = std::abs(along(finger) - along(legStart));
        if (*t > options.thisD) {
            t = options.thisD;
            if (onLastKeyframe() && options.continueAct)
                for (const auto& one : chased)
                    if (one.destin)
                        options.continueAct();
        }
        for (auto& one : chased) {
            if (!one.destin)
                continue;
            Values goal;
            for (size_t k = 0; k < goal.size(); ++k)
                goal[k] = one.start[k] + ((*one.destin)[k] - one.start[k]) * *t / options.thisD;
            one.goal = goal;
        }
    }

    // Judges by the first object alone. Rounding bridges the gap that smoothing leaves, so 99.7
    // counts as 100.
    bool onLastKeyframe() const {
        const Chased& first = chased.front();
        if (!first.object)
            return false;
        const Values now = valuesOf(*first.object), last = valuesOf(row(first, range.endAni));
        for (size_t k = 0; k < now.size(); ++k)
            if (std::round(now[k]) != last[k])
                return false;
        return true;
    }

    void released(const Ref<>& target) {
        target->display().touches().clearFocus();
        isFocus = false;
        if (!t || !nextWay || !prevWay) {
            log("dropped cont is not ready now");
            return;
        }
        // With thisD 100 and a leg from 2 to 3, 60 units of travel settle on 3 and 40 go back to
        // 2.
        int settle = legFrom;
        if (*t > options.thisD / 2)
            settle = *nextWay;
        else if (way == 1 && !heldAtEnd)
            settle = std::max(*prevWay, range.startAni);
        for (auto& one : chased)
            one.goal = valuesOf(row(one, settle));
        wayTarget = settle;
    }

    bool hear(const TouchEvent& event) {
        switch (event.phase) {
        case TouchPhase::began: began(event.target); break;
        case TouchPhase::moved:
            if (isFocus)
                moved(event.position);
            break;
        case TouchPhase::ended:
        case TouchPhase::cancelled:
            if (isFocus)
                released(event.target);
            break;
        }
        return true;
    }
};

/// The range that the options give, checked against the rows; none, with a log line, when they do not fit.
std::optional<SwipeRange> rangeOf(const std::vector<Ref<>>& chased, const MoveAll& rows, const ScrubOptions& options,
                                  const Log& log) {
    if (chased.empty() || rows.empty() || rows.front().size() < chased.size()) {
        log("a swipe needs rows in its first track for each of its {} objects", chased.size());
        return {};
    }
    const auto& track = rows.front();
    // An object without rows yields the range 1 to 0, which the next check refuses.
    const SwipeRange range = options.range.value_or(SwipeRange{1, static_cast<int>(track.front().size())});
    if (range.startAni < 1 || range.endAni < range.startAni) {
        log("a swipe cannot reach keyframes {} to {}", range.startAni, range.endAni);
        return {};
    }
    for (size_t j = 0; j < chased.size(); ++j)
        if (static_cast<int>(track[j].size()) < range.endAni) {
            log("object {} of a swipe has {} keyframes; it needs {}", j + 1, track[j].size(), range.endAni);
            return {};
        }
    // Drive divides by thisD. Written as a negation, the test refuses NaN too.
    if (!(options.thisD > 0)) {
        log("a swipe's thisD must be more than 0, not {}", options.thisD);
        return {};
    }
    return range;
}

} // namespace

bool chaseCont(SharedContext& context, std::vector<Ref<>> chased, const MoveAll& rows, const Ref<>& touchTarget,
               std::string_view label, const ScrubOptions& options) {
    const auto range = rangeOf(chased, rows, options, context.log);
    if (!range || !touchTarget)
        return false;
    auto swipe = std::make_shared<Swipe>(Swipe{.range = *range, .options = options, .log = context.log});
    for (size_t j = 0; j < chased.size(); ++j) {
        // A null object keeps its slot, so the later ones still match their rows; the other
        // methods skip it.
        Chased& one = swipe->chased.emplace_back(Chased{.object = chased[j], .rows = rows.front()[j]});
        if (one.object)
            place(*one.object, valuesOf(rows.front()[j].front()));
    }
    context.log("swipe {} follows keyframes {} to {}", label, range->startAni, range->endAni);
    context.timerStash.cancel("chansingID");
    context.timerStash.every("chansingID", 10ms, [swipe] { swipe->smooth(); });
    touchTarget->onTouch([swipe](const TouchEvent& event) { return swipe->hear(event); });
    return true;
}

} // namespace tolvank
