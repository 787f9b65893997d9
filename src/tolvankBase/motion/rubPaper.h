// The drag-to-keyframe handle: a handle that travels along one axis, and followers that stand on keyframes ("cuts")
// of their own as it goes.
//
// The handle's travel is cut into equal steps of `drag_ladder` pixels. Travelled (n - 1) steps from rest, every
// follower stands on its cut n; between two whole steps it is halfway-and-so-on between two cuts. Let go, the handle
// and its followers settle on a whole cut: the next one in the direction of the last movement once the handle has gone
// more than 10 % of a step past the cut it left, otherwise back on that one.
//
// This module only reckons. It says where things should go through the `HandleTargets` that it is handed, and the page
// adapter (combine/rubPaper.h) hands it the engine's force targets:
//
//     DragHandle& handle = rubber->attach<DragHandle>(DragHandle{
//         .follow_group = {leaf, bird},
//         .follow_data = PlainFollow{{
//             {{.x = 300, .y = 400}, {.x = 500, .y = 380, .r = 20}, {.x = 700, .y = 400, .a = 0}},
//             {{.x = 300, .y = 200}, {.x = 520, .y = 150}, {.x = 740, .y = 200, .xs = 2, .ys = 2}},
//         }},
//         .drag_way = DragWay::X,
//         .drag_ladder = 150,
//         .howManyStep = 2,
//     });
#pragma once

#include "engine/base/log.h"
#include "engine/display/display_object.h"
#include "tolvankBase/services/design.h"

#include <functional>
#include <variant>
#include <vector>

namespace tolvank {

/// Which way is forward: `X` leftwards (x decreasing), `Y` upwards (y decreasing).
enum class DragWay { X, Y };
/// `up` is forward, `down` backward.
enum class ScrollWay { up, down };

/// One keyframe of a plain follower, in absolute content coordinates.
struct Cut {
    float x = 0;
    float y = 0;
    float r = 0; ///< Degrees.
    float xs = 1;
    float ys = 1;
    float a = 1;
};

/// Per follower, its cuts. Every follower has as many as the first.
struct PlainFollow {
    std::vector<std::vector<Cut>> followers;
};
/// Per follower, its cuts as the absolute places of its four corners: top-left, bottom-left, bottom-right, top-right.
/// The follower is reshaped, not moved.
struct CornerFollow {
    std::vector<std::vector<Quad>> followers;
};
/// The form of the data is the form of the whole group (`moreXY` is true for the corner form).
using FollowData = std::variant<PlainFollow, CornerFollow>;

/// Where the reckoning puts things. Any slot may be left empty.
struct HandleTargets {
    std::function<void(const Ref<>& follower, const Cut& targets)> follower;
    /// Offsets of the four corners from the follower's rest corners.
    std::function<void(const Ref<>& follower, const Quad& offsets)> corners;
    /// The handle's place along its axis, once it is let go.
    std::function<void(float coordinate)> handle;
};

/// What a handle keeps. The page fills the first group of fields before the first drag; the rest carries over from
/// one drag to the next.
struct DragHandle {
    std::vector<Ref<>> follow_group;
    FollowData follow_data;
    DragWay drag_way = DragWay::X;
    float drag_ladder = 100; ///< Pixels of travel from one cut to the next; more than 0.
    /// Forward at most `drag_ladder` x `howManyStep` pixels from rest, backward at most `howManyStep` pixels.
    float howManyStep = 1;
    int step = 1;       ///< Corner form only: the cut on which the handle and the followers start.
    int reverseGet = 1; ///< Upward travel only: a factor on the cut numbers.
    Point rest;         ///< The handle's rest position: the place that shows cut 1.
    HandleTargets targets;

    float ratio_autoMoveAvail = 0.1f;
    int nowCut = 1;   ///< The cut the handle has left.
    int willCut = 1;  ///< The cut it is heading for.
    double ratio = 0; ///< How much of the way from `nowCut` to `willCut`, 0 to 1.
    ScrollWay scrollWay_now = ScrollWay::up;
    ScrollWay scrollWay_before = ScrollWay::up;
    float scrollStart = 0;
    float scrollGap = 0;
    float moveGap = 0;
    bool touchAvail = false;
    bool haveAni = false;
};

/// What `follow_data_read` leaves on a follower: its cuts from 0 (a copy of cut 1) to count + 1 (a copy of the last).
struct FollowerCuts {
    std::vector<Cut> cuts;     ///< Plain form.
    std::vector<Quad> offsets; ///< Corner form: each corner's place minus the follower's rest corner.
    bool corners = false;
};

namespace rubPaper {

/// Followers are re-aimed only once the handle has moved this far along its axis since they were last.
inline constexpr float dragStable = 10;

/// The handle as the drag operations see it: the object that travels, and where the finger is.
struct Pair {
    Ref<> rubber;
    Point finger;
};

/// The number of cuts, or 0 with a log line when the data is empty or uneven: such a handle moves nothing.
int cutCount(const FollowData& data, const Log& log);
/// The four corners of a `width` x `height` box centred on `centre`, in the order of a `CornerFollow`.
Quad restCorners(Point centre, Size size);

/// Writes the cuts of follower `number` (from 1) onto it; `restCentre` is its rest position. False, with a log line,
/// when the data has no such follower.
bool follow_data_read(const FollowData& data, const Ref<>& follower, int number, Point restCentre, const Log& log);

void drag_began(const Pair& pair);
/// True when this movement turned the direction round; that movement re-aims no follower.
bool drag_move(const Pair& pair);
void drag_move_follow(const DragHandle& handle, const Ref<>& follower);
void drag_end(const Pair& pair, const Log& log);
/// Puts every follower and the handle on the cut, held within the cuts there are.
void drag_end_follow(DragHandle& handle, int cut, const Log& log);

} // namespace rubPaper
} // namespace tolvank
