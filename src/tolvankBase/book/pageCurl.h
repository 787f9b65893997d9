// The masked page curl: when a page is entered, the picture of the page being turned lies over it and curls away, a
// front and its mirrored underside reshaped through their corners and cut at the fold by masks.
//
// Both pictures follow a hidden drag-to-keyframe handle in the corner form, with two cuts: 1, the page lying flat,
// and 2, turned over to the left. The page adapter (combine/pageCurl.h) wires the handle and starts the curl; this
// module makes the pictures, holds the data and eases the corners. The curl remembers the page it was last built on
// in the book's `beforePage`, and from it knows whether the page was entered forwards or backwards.
//
// Its resources, all W x H unless said: "imgAdd/" + prefix + "_" + n + ".png", the pictures of the book's pages;
// "imgAdd/mask.png", 2W x H, opaque on its left three quarters; "imgAdd/shadow.png", 50 x H, dark at its left edge.
#pragma once

#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/rect.h"
#include "tolvankBase/motion/flashAniAutoTarget.h"
#include "tolvankBase/motion/rubPaper.h"
#include "tolvankBase/services/shared_context.h"

namespace tolvank {

/// How a turning sheet's back looks, in the curl and in the page-turn engine: its paper, with the picture on its
/// front showing faintly through.
inline constexpr Effect pageBackThrough = Effect::paperBack(0.86f);

/// A box that cuts a curl picture where it folds, and the group in it that holds the picture in place.
struct CurlClip {
    Ref<Container> box;
    Ref<Group> inside;
};

/// What `make` builds into the group. `front` and `backFace` are the handle's followers.
struct CurlTable {
    Ref<Image> front;    ///< "page_1": the page being turned, flat at first.
    Ref<Image> backFace; ///< "page_2": its underside, the same picture mirrored and lit, one screen to the right.
    Ref<Image> prev;     ///< "page_prev": the page behind, only when the page was entered backwards.
    Ref<Image> shadow;   ///< The soft shadow that the lifted page casts on the page below.
    /// Each holds one picture and shows only what its mask lets through, so that no more is drawn than shows.
    CurlClip frontClip, backFaceClip;
    Ref<Rect> dragBack; ///< The handle, hidden, at the centre.
};

/// How the page was entered, seen from the page the curl was last built on.
enum class CurlEntry { first, forwards, backwards, again };

/// Where a curl picture's corners are heading; the curl eases them there, a share of the way each 10 ms.
struct CornerTarget {
    Quad offsets{};
    float swipeSpeed = 0.1f;
};

namespace pageCurl {

inline constexpr float drag_ladder = 300;
inline constexpr float howManyStep = 10;

CurlEntry entryOf(int page, int beforePage);
/// The picture that lies over the page: 1 on the first curl, the page itself when it was entered backwards, the page
/// before when forwards.
int frontNumber(int page, int beforePage);

/// The curl's two cuts for the front (followers 1) and the underside (2).
CornerFollow followData();

/// Builds the pictures and the handle into the group; the handle's `DragHandle` holds the followers and the data.
CurlTable make(SharedContext& context, Group& group, std::string_view prefix, const CornerFollow& data, int page,
               bool background);

/// The curl's tween table for the handle: stream "prev" (step 1: one step forward, then `end`) and "next" (steps 3
/// and 4 for ever: a twentieth of a step forth and back). Each step begins with `began` and calls `moved` every tick.
SharedAniData ani_curl(const std::function<void()>& began, const std::function<void()>& moved,
                       const std::function<void()>& end);

/// One tick of the curl: eases both pictures' corners toward their targets, then puts each mask half the underside's
/// travel along, and the shadow at the fold.
void pageCurl_tick(const CurlTable& curl);

} // namespace pageCurl
} // namespace tolvank
