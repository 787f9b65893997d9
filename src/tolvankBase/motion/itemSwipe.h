// Drag and tilt follow: items that ease after a finger or the device's tilt within limits, followers that copy a
// share of a dragged item's travel or bend their corners with it, and drop targets that light up under it.
//
// The page's own touch handler calls `start` at a press, `swiping` at each move and `swipeEnd` at the release:
//
//     swipe.init(leaf, "leaf", SwipeOptions{.limitX = {-200, 200}, .limitY = {-60, 60}});
//     leaf->onTouch([&](const TouchEvent& event) {
//         if (event.phase == TouchPhase::began) swipe.start(leaf);
//         else if (event.phase == TouchPhase::moved) swipe.swiping(event, leaf);
//         else swipe.swipeEnd(leaf, false);
//         return true;
//     });
#pragma once

#include "engine/display/display_object.h"
#include "tolvankBase/services/design.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace tolvank {

struct SharedContext;

/// Signed offsets from the rest position.
struct Limits {
    float lower = 0;
    float upper = 0;
};

struct SwipeOptions {
    Limits limitX;
    Limits limitY;
    /// Widen the limits while the item is dragged or tilted: x within rest + lower + left .. rest + upper + right. Both
    /// are added. Without `leftSpace` the four are 1, 1, 0 and 0.
    std::optional<float> leftSpace;
    float rightSpace = 0, topSpace = 0, bottomSpace = 0;
    std::vector<Ref<>> anotherItems; ///< Drop targets,
    std::vector<Ref<>> showItems;    ///< and their highlights, one each.
    std::function<void()> startFuncs, addFuncs, endFuncs;
    bool accHave = false; ///< It follows the tilt, except while a finger holds it.
    bool acc = false;
    bool moreXY = false;            ///< It eases its corners too.
    std::array<float, 8> targets{}; ///< Corner factors when it bends as a follower: x1, y1 .. x4, y4.
};

/// What the module keeps on an item.
struct SwipeItem {
    Limits limitX, limitY;
    float leftSpace = 0, rightSpace = 0, topSpace = 0, bottomSpace = 0;
    bool noSpace = true; ///< No range at all applies while dragging or tilting.
    bool holdX = true, holdY = true;
    Point swipeFirst, swipeStart, swipeStart_acc;
    Point smooth;
    float smoothR = 0;
    Quad smoothCorners{};
    float swipeSpeed = 0.05f; ///< The share of the way covered each 10 ms; the page may change it.
    bool swipeGo = false;
    bool accHave = false, acc = false, moreXY = false;
    std::array<float, 8> targets{};
    std::vector<Ref<>> anotherItems, showItems;
    int preGotItemNum = 0; ///< The drop target touched last, from 1; 0 for none.
    std::function<void()> startFuncs, addFuncs, endFuncs;
    std::string swipeName;
    int buttonCheck = 0;        ///< Move events since the item last overlapped a drop target.
    std::optional<Point> first; ///< The rest position for bending followers, from `firstXY`.
    /// Called at a press when set: it stops the item's timeline animation.
    std::function<void()> catchTimeline;
};

/// A leader, its followers and, per follower, the share of the leader's travel that it copies.
struct FollowSet {
    Ref<> draw;
    std::vector<Ref<>> follow;
    std::vector<float> speedX, speedY;
};

class ItemSwipe {
public:
    /// The items' timers go into the context's timer stash; the tilt is read from the device.
    explicit ItemSwipe(SharedContext& context) : context_(context) {}

    /// Idle until `start`, except that an item that follows the tilt follows it at once. Without options it never
    /// moves.
    SwipeItem& init(const Ref<>& item, std::string name, std::optional<SwipeOptions> options = {});
    /// A press: following on from where it stands, and its timer made when it has none.
    void start(const Ref<>& item);
    void swiping(const TouchEvent& event, const Ref<>& item);
    /// The release: with `stop` it stays where it is; otherwise it eases back within its limits and upright.
    void swipeEnd(const Ref<>& item, bool stop);
    void swipingFollow(const Ref<>& follower, const Ref<>& leader, float shareX, float shareY);
    /// `init` and `start` for each: with `tilt` within a box 2 wide and high, otherwise within `followLimit`.
    void followReady(const std::vector<Ref<>>& items, bool tilt, bool corners,
                     std::optional<std::array<float, 4>> followLimit = {});
    void firstXY(const std::vector<Ref<>>& items);
    void moveShow(const FollowSet& set);
    void endShow(const FollowSet& set);

private:
    void tick(DisplayObject& item, SwipeItem& swipe);
    static Point clampToRange(const SwipeItem& swipe, Point target);

    SharedContext& context_;
};

} // namespace tolvank
