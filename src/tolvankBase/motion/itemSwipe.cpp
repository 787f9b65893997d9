/*
 * Moves items by targets: touch events and the tilt say where an item should be, and a 10 ms timer
 * eases its position, turn and corners toward that. An item needs `init` before `start`, which
 * records the place that later travel is measured from and makes the timer; after that the other
 * methods mostly rewrite targets in the item's `SwipeItem`. Followers read the leader's own
 * position, so they trail its eased movement, not the finger.
 */
#include "tolvankBase/motion/itemSwipe.h"

#include "engine/display/shape.h"
#include "tolvankBase/services/commonFuncs.h"
#include "tolvankBase/services/shared_context.h"

#include <algorithm>

namespace tolvank {

namespace {

float clampBetween(float value, float lower, float upper) {
    // The lower bound is tried first, so an empty range gives its upper end.
    if (value < lower)
        value = lower;
    if (value > upper)
        value = upper;
    return value;
}

// Covers a share of what is left: at 0.05, from 0 toward 100, the first call gives 5 and the next
// 9.75.
float ease(float value, float target, float speed) {
    return value + speed * (target - value);
}

} // namespace

SwipeItem& ItemSwipe::init(const Ref<>& item, std::string name, std::optional<SwipeOptions> options) {
    SwipeItem& swipe = item->attach<SwipeItem>();
    // Only the speed and the timeline hook survive a second `init`. The rest, `first` included,
    // starts over, so `firstXY` belongs after it.
    SwipeItem fresh{.swipeSpeed = swipe.swipeSpeed, .catchTimeline = swipe.catchTimeline};
    if (options) {
        fresh.limitX = options->limitX;
        fresh.limitY = options->limitY;
        if (options->leftSpace) {
            fresh.leftSpace = *options->leftSpace;
            fresh.rightSpace = options->rightSpace;
            fresh.topSpace = options->topSpace;
            fresh.bottomSpace = options->bottomSpace;
        } else {
            // These defaults keep `noSpace` false, so the limits hold during a drag; four explicit
            // zeros would lift them until the release.
            fresh.leftSpace = fresh.rightSpace = 1;
        }
        fresh.anotherItems = options->anotherItems;
        fresh.showItems = options->showItems;
        fresh.startFuncs = options->startFuncs;
        fresh.addFuncs = options->addFuncs;
        fresh.endFuncs = options->endFuncs;
        fresh.accHave = options->accHave;
        fresh.acc = options->acc;
        fresh.moreXY = options->moreXY;
        fresh.targets = options->targets;
    }
    fresh.noSpace = fresh.leftSpace == 0 && fresh.rightSpace == 0 && fresh.topSpace == 0 && fresh.bottomSpace == 0;
    fresh.swipeName = std::move(name);
    fresh.swipeFirst = fresh.swipeStart = fresh.swipeStart_acc = item->position();
    fresh.smooth = item->position();
    // Limits of 0 and 0 pin the axis whatever the spaces say, as the tick then skips it.
    fresh.holdX = fresh.limitX.lower == 0 && fresh.limitX.upper == 0;
    fresh.holdY = fresh.limitY.lower == 0 && fresh.limitY.upper == 0;
    if (fresh.accHave)
        fresh.acc = fresh.swipeGo = true;
    swipe = std::move(fresh);
    return swipe;
}

Point ItemSwipe::clampToRange(const SwipeItem& swipe, Point target) {
    if (swipe.noSpace)
        return target;
    // Left and top spaces are added too, so a negative one widens its side. With rest x 100,
    // limits -200 and 200 and both side spaces 1, x runs from -99 to 301.
    return {clampBetween(target.x, swipe.swipeFirst.x + swipe.limitX.lower + swipe.leftSpace,
                         swipe.swipeFirst.x + swipe.limitX.upper + swipe.rightSpace),
            clampBetween(target.y, swipe.swipeFirst.y + swipe.limitY.lower + swipe.topSpace,
                         swipe.swipeFirst.y + swipe.limitY.upper + swipe.bottomSpace)};
}

void ItemSwipe::start(const Ref<>& item) {
    SwipeItem* swipe = item ? item->attached<SwipeItem>() : nullptr;
    if (!swipe) {
        context_.log("itemSwipe : start of an item before its init");
        return;
    }
    swipe->acc = false;
    swipe->preGotItemNum = 0;
    if (swipe->catchTimeline)
        swipe->catchTimeline();
    if (swipe->startFuncs)
        swipe->startFuncs();
    swipe->swipeGo = true;
    // Read after both callbacks, so a move they make counts as part of the start. Resetting the
    // target here keeps the item from easing toward an old one.
    swipe->swipeStart = swipe->smooth = item->position();
    swipe->smoothR = item->rotation;
    if (const auto* shape = dynamic_cast<const Shape*>(&*item); shape && swipe->moreXY)
        swipe->smoothCorners = shape->path;
    // The timer goes by the item's name, so items that are started together need different names.
    const std::string timer = fmt::format("smoothFollow{}ID", item->name);
    if (context_.timerStash.pending(timer))
        return;
    // The timer runs on after the release and idles while `swipeGo` is false. It captures `this`,
    // so the module must outlive it.
    context_.timerStash.every(timer, 10ms, [this, target = Ref<>(item)] {
        if (target)
            if (SwipeItem* each = target->attached<SwipeItem>())
                tick(*target, *each);
    });
}

void ItemSwipe::tick(DisplayObject& item, SwipeItem& swipe) {
    if (!swipe.swipeGo)
        return;
    // The target is rebuilt on each tick from a fixed origin, so tilt does not add up: a gravity x
    // of 0.1 aims a tenth of W to the left.
    if (swipe.acc && swipe.accHave) {
        const Point gravity = context_.engine.device.gravity;
        swipe.smooth = {swipe.swipeStart_acc.x - gravity.x * W, swipe.swipeStart_acc.y - gravity.y * H};
        swipe.smoothCorners = {};
    }
    // Runs before the clamp, so a callback that shifts `smooth` still ends up within the range.
    if (swipe.addFuncs)
        swipe.addFuncs();
    swipe.smooth = clampToRange(swipe, swipe.smooth);
    if (!swipe.holdX)
        item.x = ease(item.x, swipe.smooth.x, swipe.swipeSpeed);
    if (!swipe.holdY)
        item.y = ease(item.y, swipe.smooth.y, swipe.swipeSpeed);
    item.rotation = ease(item.rotation, swipe.smoothR, swipe.swipeSpeed);
    if (auto* shape = dynamic_cast<Shape*>(&item); shape && swipe.moreXY)
        for (std::size_t k = 0; k < 4; ++k)
            shape->path[k] = {ease(shape->path[k].x, swipe.smoothCorners[k].x, swipe.swipeSpeed),
                              ease(shape->path[k].y, swipe.smoothCorners[k].y, swipe.swipeSpeed)};
}

void ItemSwipe::swiping(const TouchEvent& event, const Ref<>& item) {
    SwipeItem* swipe = item ? item->attached<SwipeItem>() : nullptr;
    if (!swipe)
        return;
    if (!swipe->anotherItems.empty()) {
        // Highlights dim on each move and light up again only on overlap, while the number lingers
        // until the sixth move in a row without a hit. If several targets overlap, the last in the
        // list wins.
        for (std::size_t i = 0; i < swipe->anotherItems.size() && i < swipe->showItems.size(); ++i)
            if (swipe->showItems[i])
                swipe->showItems[i]->alpha = 0.5f;
        ++swipe->buttonCheck;
        for (std::size_t i = 0; i < swipe->anotherItems.size(); ++i) {
            if (hitTest(swipe->anotherItems[i], item)) {
                swipe->preGotItemNum = static_cast<int>(i) + 1;
                context_.log("pregotitemNum::::::::::::: {}", i + 1);
                if (i < swipe->showItems.size() && swipe->showItems[i])
                    swipe->showItems[i]->alpha = 1;
                swipe->buttonCheck = 0;
            } else if (swipe->buttonCheck > 5) {
                swipe->preGotItemNum = 0;
            }
        }
    }
    if (swipe->addFuncs)
        swipe->addFuncs();
    // Skipped before a start and after a stop. Otherwise it overwrites whatever `addFuncs` has
    // just put in `smooth`.
    if (swipe->swipeGo)
        swipe->smooth = clampToRange(*swipe, swipe->swipeStart + event.travel());
}

void ItemSwipe::swipeEnd(const Ref<>& item, bool stop) {
    SwipeItem* swipe = item ? item->attached<SwipeItem>() : nullptr;
    if (!swipe)
        return;
    context_.log("swipeEnd ::::::::::::::::::::::::::::::: {}", item->name);
    if (stop)
        swipe->swipeGo = false;
    // The spaces no longer count, so an item pulled past its limits eases back: rest x 100, upper
    // limit 200 and right space 40 allow 340 in the drag, and the target becomes 300.
    swipe->smooth = {clampBetween(swipe->smooth.x, swipe->swipeFirst.x + swipe->limitX.lower,
                                  swipe->swipeFirst.x + swipe->limitX.upper),
                     clampBetween(swipe->smooth.y, swipe->swipeFirst.y + swipe->limitY.lower,
                                  swipe->swipeFirst.y + swipe->limitY.upper)};
    swipe->smoothR = 0;
    // `preGotItemNum` still holds here, so the callback can read the drop target; the next `start`
    // zeroes it.
    if (swipe->endFuncs)
        swipe->endFuncs();
    if (swipe->accHave)
        swipe->acc = true;
    swipe->swipeStart_acc = item->position();
}

void ItemSwipe::swipingFollow(const Ref<>& follower, const Ref<>& leader, float shareX, float shareY) {
    SwipeItem* swipe = follower ? follower->attached<SwipeItem>() : nullptr;
    const SwipeItem* leading = leader ? leader->attached<SwipeItem>() : nullptr;
    if (!swipe || !leading || !swipe->swipeGo)
        return;
    // Each side measures from its own last start: a leader 80 away from its start, with a share of
    // 0.5, puts the follower's target 40 from its own.
    const Point travel = leader->position() - leading->swipeStart;
    swipe->smooth =
        clampToRange(*swipe, {swipe->swipeStart.x + travel.x * shareX, swipe->swipeStart.y + travel.y * shareY});
}

void ItemSwipe::followReady(const std::vector<Ref<>>& items, bool tilt, bool corners,
                            std::optional<std::array<float, 4>> followLimit) {
    for (const auto& item : items) {
        if (tilt) {
            init(item, item->name, SwipeOptions{.limitX = {-1, 1}, .limitY = {-1, 1}, .accHave = true});
        } else {
            // The order is x lower, x upper, y lower, y upper. Without a limit all four are 0,
            // which pins the item's position.
            const auto limit = followLimit.value_or(std::array<float, 4>{});
            init(item, item->name,
                 SwipeOptions{.limitX = {limit[0], limit[1]}, .limitY = {limit[2], limit[3]}, .moreXY = corners});
        }
        start(item);
    }
}

void ItemSwipe::firstXY(const std::vector<Ref<>>& items) {
    for (const auto& item : items)
        if (SwipeItem* swipe = item->attached<SwipeItem>(); swipe && !swipe->first)
            swipe->first = item->position();
}

void ItemSwipe::moveShow(const FollowSet& set) {
    const SwipeItem* leading = set.draw ? set.draw->attached<SwipeItem>() : nullptr;
    if (!leading)
        return;
    for (std::size_t i = 0; i < set.follow.size(); ++i) {
        const Ref<>& follower = set.follow[i];
        SwipeItem* swipe = follower ? follower->attached<SwipeItem>() : nullptr;
        if (!swipe)
            continue;
        if (!swipe->first)
            swipe->first = follower->position();
        if (leading->moreXY) {
            // Moving left bends one way, moving right the other: 75 left of the rest place gives
            // 0.5, and a factor of 20 then sets that corner target to 10.
            const float bend = (leading->first.value_or(leading->swipeFirst).x - set.draw->x) / 150;
            for (std::size_t k = 0; k < 4; ++k)
                swipe->smoothCorners[k] = {swipe->targets[2 * k] * bend, swipe->targets[2 * k + 1] * bend};
        } else {
            swipingFollow(follower, set.draw, i < set.speedX.size() ? set.speedX[i] : 0,
                          i < set.speedY.size() ? set.speedY[i] : 0);
        }
    }
}

void ItemSwipe::endShow(const FollowSet& set) {
    const SwipeItem* leading = set.draw ? set.draw->attached<SwipeItem>() : nullptr;
    if (!leading || !leading->moreXY)
        return;
    // Sets targets only; the tick of a follower with `moreXY` eases its corners back.
    for (const auto& follower : set.follow)
        if (SwipeItem* swipe = follower ? follower->attached<SwipeItem>() : nullptr)
            swipe->smoothCorners = {};
}

} // namespace tolvank
