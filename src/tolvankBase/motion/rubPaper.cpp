/*
 * Turns the place of a dragged handle into cut numbers and a blend between two cuts, and hands the
 * results to the `HandleTargets` callbacks; it moves no object itself. `follow_data_read` prepares
 * a follower's list before the drag. A drag then runs through `drag_began`, `drag_move` and
 * `drag_end`, which share `nowCut`, `willCut`, `ratio` and the direction in the `DragHandle`
 * attached to the handle object. The direction comes from the finger but the travel from the
 * handle's own position, so the caller has to move the handle as well.
 */
#include "tolvankBase/motion/rubPaper.h"

#include "engine/display/display.h"

#include <algorithm>
#include <cmath>

namespace tolvank::rubPaper {
namespace {

DragHandle& handleOf(const Pair& pair) {
    return pair.rubber->attach<DragHandle>();
}

float along(const DragHandle& handle, Point point) {
    return handle.drag_way == DragWay::X ? point.x : point.y;
}

float restAlong(const DragHandle& handle) {
    return along(handle, handle.rest);
}

/// `nowCut` and `ratio` for the handle's place, as the direction `way` reads them.
void reckonCut(DragHandle& handle, float place, ScrollWay way) {
    // With rest 700, `drag_ladder` 150 and place 505, travel is 1.3: `nowCut` 2 and `ratio` 0.3,
    // which is 30 % of the way from cut 2 to cut 3. Behind rest, travel is negative: -0.3 gives
    // `nowCut` 0 and `ratio` 0.7, since floor rounds downwards and so keeps the fraction positive.
    const double travel = (restAlong(handle) - place) / handle.drag_ladder;
    handle.nowCut = static_cast<int>(std::ceil(travel));
    handle.ratio = travel - std::floor(travel);
    if (handle.drag_way == DragWay::Y)
        handle.nowCut *= handle.reverseGet;
    // Backward, the same place is told from the other end: 2 and 0.3 become `nowCut` 3 and `ratio`
    // 0.7. With `willCut` 2 that is still 2.3, so followers do not jump when the direction turns.
    if (way == ScrollWay::down) {
        handle.nowCut = static_cast<int>(std::ceil(1 - handle.ratio + handle.nowCut));
        handle.ratio = 1 - handle.ratio;
    }
}

void aim(DragHandle& handle) {
    const int stride = handle.drag_way == DragWay::Y ? handle.reverseGet : 1;
    handle.willCut = handle.nowCut + (handle.scrollWay_now == ScrollWay::up ? stride : -stride);
}

// Has no body of its own; a type without a specialization below fails to link.
template <typename T>
T between(const T& from, const T& to, double ratio);

template <>
Cut between(const Cut& from, const Cut& to, double ratio) {
    const auto mix = [ratio](float a, float b) { return static_cast<float>(a + (b - a) * ratio); };
    return {mix(from.x, to.x),   mix(from.y, to.y),   mix(from.r, to.r),
            mix(from.xs, to.xs), mix(from.ys, to.ys), mix(from.a, to.a)};
}

template <>
Quad between(const Quad& from, const Quad& to, double ratio) {
    Quad mixed;
    for (size_t k = 0; k < mixed.size(); ++k)
        mixed[k] = from[k] + (to[k] - from[k]) * static_cast<float>(ratio);
    return mixed;
}

// The parameter hides the struct `Cut`, so this serves lists of `Quad` as well.
template <typename Cut>
bool has(const std::vector<Cut>& cuts, int n) {
    return n >= 0 && n < static_cast<int>(cuts.size());
}

/// A list from 0 to count + 1, the ends repeated.
template <typename T>
std::vector<T> padded(const std::vector<T>& cuts) {
    // The list must not be empty. The repeated ends let a handle beyond the outer cuts still
    // blend: with 3 cuts and travel 2.3, entries 3 and 4 are both the last cut, so the follower
    // stands still.
    std::vector<T> all;
    all.reserve(cuts.size() + 2);
    all.push_back(cuts.front());
    all.insert(all.end(), cuts.begin(), cuts.end());
    all.push_back(cuts.back());
    return all;
}

} // namespace

int cutCount(const FollowData& data, const Log& log) {
    return std::visit(
        [&log](const auto& form) {
            if (form.followers.empty() || form.followers.front().empty()) {
                log("the handle has no cuts to follow");
                return 0;
            }
            const auto count = form.followers.front().size();
            for (const auto& cuts : form.followers)
                if (cuts.size() != count) {
                    log("the handle's followers have {} and {} cuts; every follower needs as many", count, cuts.size());
                    return 0;
                }
            return static_cast<int>(count);
        },
        data);
}

Quad restCorners(Point centre, Size size) {
    // Centre (100, 50) and size 40 x 20 give (80, 40), (80, 60), (120, 60), (120, 40).
    const float w = size.width / 2, h = size.height / 2;
    return {{{centre.x - w, centre.y - h},
             {centre.x - w, centre.y + h},
             {centre.x + w, centre.y + h},
             {centre.x + w, centre.y - h}}};
}

bool follow_data_read(const FollowData& data, const Ref<>& follower, int number, Point restCentre, const Log& log) {
    auto& cuts = follower->attach<FollowerCuts>();
    return std::visit(
        [&](const auto& form) {
            if (number < 1 || number > static_cast<int>(form.followers.size()) || form.followers[number - 1].empty()) {
                log("the handle's data has no cuts for follower {}", number);
                return false;
            }
            const auto& own = form.followers[number - 1];
            if constexpr (std::is_same_v<std::decay_t<decltype(form)>, PlainFollow>) {
                // A whole new value also empties the list of the other form and resets `corners`.
                cuts = {.cuts = padded(own)};
            } else {
                // Reckoned from the follower's size at this moment; a later change of size leaves
                // the offsets as they are.
                const Quad rest = restCorners(restCentre, follower->size());
                std::vector<Quad> offsets;
                for (const Quad& corners : own) {
                    Quad offset;
                    for (size_t k = 0; k < offset.size(); ++k)
                        offset[k] = corners[k] - rest[k];
                    offsets.push_back(offset);
                }
                cuts = {.offsets = padded(offsets), .corners = true};
            }
            return true;
        },
        data);
}

// `nowCut`, `willCut` and `ratio` keep their values from the drag before, so a press released
// without any `drag_move` settles by those.
void drag_began(const Pair& pair) {
    if (!pair.rubber)
        return;
    DragHandle& handle = handleOf(pair);
    if (!(handle.drag_ladder > 0))
        pair.rubber->display().log("a handle's drag_ladder must be more than 0, not {}; it does not move",
                                   handle.drag_ladder);
    handle.moveGap = along(handle, pair.rubber->position());
    handle.ratio_autoMoveAvail = 0.1f;
    handle.scrollStart = along(handle, pair.finger);
}

bool drag_move(const Pair& pair) {
    if (!pair.rubber)
        return false;
    DragHandle& handle = handleOf(pair);
    if (!(handle.drag_ladder > 0))
        return false; // Refused where it was set.
    const float finger = along(handle, pair.finger);
    const float place = along(handle, pair.rubber->position());
    handle.scrollGap = std::abs(handle.scrollStart - finger);
    reckonCut(handle, place, handle.scrollWay_now);
    if (handle.scrollGap > 0) {
        handle.scrollWay_now = finger < handle.scrollStart ? ScrollWay::up : ScrollWay::down;
        handle.scrollStart = finger;
    }
    // At travel 1.3, turning from forward to backward makes `nowCut` 3, `ratio` 0.7 and `willCut`
    // 2, so a release settles on 2. With the forward reading left in place, `willCut` would be 1,
    // a whole cut too far.
    if (handle.scrollWay_now != handle.scrollWay_before) {
        handle.scrollWay_before = handle.scrollWay_now;
        // Read the place as the new direction does, so that a release now settles by that direction's own rule.
        reckonCut(handle, place, handle.scrollWay_now);
        aim(handle);
        return true;
    }
    if (handle.scrollGap > 0)
        aim(handle);
    // `moveGap` is the place of the last re-aim, not of the last movement, so small steps add up:
    // of three moves of 4 pixels the third re-aims.
    if (std::abs(handle.moveGap - place) >= dragStable) {
        for (const auto& follower : handle.follow_group)
            drag_move_follow(handle, follower);
        handle.moveGap = place;
    }
    return false;
}

void drag_move_follow(const DragHandle& handle, const Ref<>& follower) {
    if (!follower)
        return;
    const FollowerCuts* cuts = follower->attached<FollowerCuts>();
    if (!cuts)
        return;
    // When either cut lies outside the padded list, no callback runs and the follower keeps its
    // last target.
    if (!cuts->corners && has(cuts->cuts, handle.nowCut) && has(cuts->cuts, handle.willCut)) {
        if (handle.targets.follower)
            handle.targets.follower(follower,
                                    between(cuts->cuts[handle.nowCut], cuts->cuts[handle.willCut], handle.ratio));
    } else if (cuts->corners && has(cuts->offsets, handle.nowCut) && has(cuts->offsets, handle.willCut)) {
        if (handle.targets.corners)
            handle.targets.corners(follower,
                                   between(cuts->offsets[handle.nowCut], cuts->offsets[handle.willCut], handle.ratio));
    }
}

void drag_end(const Pair& pair, const Log& log) {
    if (!pair.rubber)
        return;
    DragHandle& handle = handleOf(pair);
    // Forward from cut 2, a `ratio` of 0.05 falls back to 2, while 0.3 goes on to 3.
    drag_end_follow(handle, handle.ratio > handle.ratio_autoMoveAvail ? handle.willCut : handle.nowCut, log);
}

void drag_end_follow(DragHandle& handle, int cut, const Log& log) {
    const int count = cutCount(handle.follow_data, log);
    if (count == 0 || !(handle.drag_ladder > 0))
        return;
    // Brings the padded ends 0 and count + 1 back to real cuts. The bounds are in order because a
    // count of 0 has already returned.
    cut = std::clamp(cut, 1, count);
    for (const auto& follower : handle.follow_group) {
        const FollowerCuts* cuts = follower ? follower->attached<FollowerCuts>() : nullptr;
        if (!cuts)
            continue;
        if (!cuts->corners && has(cuts->cuts, cut) && handle.targets.follower)
            handle.targets.follower(follower, cuts->cuts[cut]);
        if (cuts->corners && has(cuts->offsets, cut) && handle.targets.corners)
            handle.targets.corners(follower, cuts->offsets[cut]);
    }
    // With rest 700 and `drag_ladder` 150, cut 3 puts the handle at 400.
    if (handle.targets.handle)
        handle.targets.handle(restAlong(handle) - static_cast<float>(cut - 1) * handle.drag_ladder);
}

} // namespace tolvank::rubPaper
