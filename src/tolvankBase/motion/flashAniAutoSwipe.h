// Swipe scrubbing: a finger drives a few objects through the keyframes of a converted timeline, one keyframe per leg
// of a swipe, instead of time playing them.
//
// Each leg in one direction aims the objects at the next (or the previous) keyframe; they follow the finger's distance
// along the axis, smoothed by a 10 ms timer, and at release they settle on one keyframe. The page converts its
// timeline first and hands over the rows of its first track:
//
//     chaseCont(context, {cloud, sun}, timeline.moveAll, sky, "weather",
//               {.thisD = 160, .swipeDirect = SwipeAxis::x, .continueAct = [&] { turnPage(); }});
//
// The rows' positions are taken as absolute. The timer lives in the context's timer stash, so it ends with the page.
#pragma once

#include "engine/display/display_object.h"
#include "tolvankBase/motion/keyframeRow.h"
#include "tolvankBase/services/design.h"

#include <functional>
#include <string_view>
#include <vector>

namespace tolvank {

struct SharedContext;

enum class SwipeAxis { x, y };

/// The keyframes, from 1, that the swipe may reach.
struct SwipeRange {
    int startAni = 1;
    int endAni = 1;
};

struct ScrubOptions {
    /// None: keyframe 1 to the last keyframe of the first object.
    std::optional<SwipeRange> range;
    float thisD = 100; ///< Finger travel, in content units, of one whole keyframe; more than 0.
    /// False: only the first leg of a touch moves the aim; later legs go on toward the same keyframe.
    bool directChangible = true;
    SwipeAxis swipeDirect = SwipeAxis::x;
    /// False: movement toward larger x (or y) goes to later keyframes; true: toward smaller.
    bool thisReverse = false;
    /// Runs once per chased object on every movement past `thisD` while the objects stand on the last keyframe.
    std::function<void()> continueAct;
};

/// Object j follows the rows of object j of the first track of `rows`, which must reach the range's last keyframe.
/// Places the objects on keyframe 1, starts the smoothing timer (one per context: a second call replaces the first)
/// and listens to `touchTarget`. Refused, with a log line, for rows that fall short or options out of range.
bool chaseCont(SharedContext& context, std::vector<Ref<>> chased, const MoveAll& rows, const Ref<>& touchTarget,
               std::string_view label, const ScrubOptions& options = {});

} // namespace tolvank
