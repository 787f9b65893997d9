/*
 * Connects a drag handle and its followers to the tween-and-force engine. `move` registers the
 * handle, notes its rest position and returns closures for the page to call. While the handle
 * moves, the reckoning in `core` turns its position into cuts, and the targets set here write
 * those cuts into each follower's `Motion`, which the engine then eases towards. `ani_init` has to
 * run before the followers can respond, because it is what gives them a `Motion`.
 */
#include "combine/rubPaper.h"

#include "engine/display/display.h"
#include "engine/display/shape.h"
#include "tolvankBase/motion/touch_force.h"

namespace tolvank::combine::rubPaper {
namespace {

namespace core = tolvank::rubPaper;

core::Pair pairOf(const Ref<>& handle) {
    // An empty handle yields the origin instead of being dereferenced.
    return {handle, handle ? handle->position() : Point{}};
}

/// The reckoning writes the engine's force targets.
HandleTargets engineTargets(const Ref<>& handle) {
    return {
        .follower =
            [](const Ref<>& follower, const Cut& cut) {
                // A follower that was never initialised has no `Motion` and is left alone. The
                // order of the values is x, y, r, xs, ys, a.
                if (auto* motion = follower->attached<Motion>())
                    motion->force = {cut.x, cut.y, cut.r, cut.xs, cut.ys, cut.a};
            },
        .corners =
            [](const Ref<>& follower, const Quad& offsets) {
                if (auto* motion = follower->attached<Motion>())
                    motion->smooth = offsets;
            },
        .handle =
            [handle](float coordinate) {
                if (!handle)
                    return;
                // Only the coordinate on the drag axis is written; the other keeps its target.
                Motion& motion = handle->attach<Motion>();
                (handle->attach<DragHandle>().drag_way == DragWay::X ? motion.force.x : motion.force.y) = coordinate;
            },
    };
}

void initFollowers(FlashAniAutoTarget& engine, const Ref<>& handle) {
    DragHandle& state = handle->attach<DragHandle>();
    const Log& log = handle->display().log;
    const bool corners = std::holds_alternative<CornerFollow>(state.follow_data);
    // Without cuts nothing is registered, and the handle is not shifted either.
    if (core::cutCount(state.follow_data, log) == 0)
        return;
    for (size_t i = 0; i < state.follow_group.size(); ++i) {
        const Ref<>& follower = state.follow_group[i];
        // An empty entry is skipped but still counts, so every later follower keeps the cuts
        // listed at its own index.
        if (!follower)
            continue;
        InitOptions options;
        if (const auto* plain = std::get_if<PlainFollow>(&state.follow_data); plain && i < plain->followers.size()) {
            const Cut& first = plain->followers[i].front();
            // The plain form starts from its first cut in absolute coordinates, hence `addXY` is
            // off here and in the motion below.
            options.set = StartValues{
                .addXY = false, .x = first.x, .y = first.y, .r = first.r, .xs = first.xs, .ys = first.ys, .a = first.a};
        }
        Motion& motion = engine.init(follower, options);
        engine.follow(follower);
        motion.status = Status::force;
        motion.addXY = false;
        motion.moreXY = corners;
        motion.speed_force = 0.1f;
        motion.swipeSpeed = 0.1f;
        // The reader counts followers from 1. If it fails, the follower stays under the engine but
        // gets no starting target.
        if (!core::follow_data_read(state.follow_data, follower, static_cast<int>(i) + 1,
                                    {motion.firstX, motion.firstY}, log))
            continue;
        const FollowerCuts& cuts = *follower->attached<FollowerCuts>();
        // The first and last entries are never used as the starting cut: with five entries, step 0
        // becomes 1 and step 9 becomes 3. At least three entries are needed, since `std::clamp`
        // requires its lower bound not to exceed the upper.
        if (corners) {
            // The follower stands reshaped at the starting cut; the engine's spring leaves its corners there.
            const int step = std::clamp(state.step, 1, static_cast<int>(cuts.offsets.size()) - 2);
            motion.smooth = cuts.offsets[step];
            if (auto* shape = dynamic_cast<Shape*>(&*follower))
                shape->path = cuts.offsets[step];
        } else {
            // Index 1 is the first real cut, the same one that supplied the start values above.
            const Cut& first = cuts.cuts[1];
            motion.force = {first.x, first.y, first.r, first.xs, first.ys, first.a};
        }
    }
    // Each further step lies one `drag_ladder` to the left. With a rest x of 1000, a ladder of 100
    // and step 2, the handle goes to 900.1. Only x is set, as the corner form is laid out along
    // that axis.
    if (corners) // 0.1 px short of the starting cut, on the rest side, so that it reads that cut
        handle->x = state.rest.x - state.drag_ladder * static_cast<float>(state.step - 1) + 0.1f;
}

void makeDraggable(FlashAniAutoTarget& engine, const Ref<>& handle, const Funcs& funcs) {
    DragHandle& state = handle->attach<DragHandle>();
    // The flag is read again through the `touchAvail` callback below, so a page can switch
    // dragging off by clearing it, without removing the listener.
    state.touchAvail = true;
    touchForce(handle, {
                           .forceBegan =
                               [handle, funcs](const TouchEvent& event) {
                                   Motion& motion = handle->attach<Motion>();
                                   const DragHandle& drag = handle->attach<DragHandle>();
                                   const ForceTouch& touch = handle->attach<ForceTouch>();
                                   // The handle stays `away` from the press until the first move,
                                   // which switches it to `force`.
                                   motion.status = Status::away;
                                   // Only the position may follow the finger; rotation, scale and
                                   // alpha are held.
                                   motion.block = {.r = true, .xs = true, .ys = true, .a = true};
                                   // The room forward is the whole ladder; the room backward is
                                   // just `howManyStep` pixels. With a ladder of 100 and 3 steps
                                   // on X, the handle may go 300 left and 3 right, and 0.1 up or
                                   // down, which pins it to its axis. On Y, forward is up.
                                   const float forward = drag.drag_ladder * drag.howManyStep;
                                   if (drag.drag_way == DragWay::X) {
                                       motion.topSpace = motion.bottomSpace = 0.1f;
                                       motion.rightSpace = drag.howManyStep;
                                       motion.leftSpace = forward;
                                   } else {
                                       motion.topSpace = forward;
                                       motion.bottomSpace = drag.howManyStep;
                                       motion.rightSpace = motion.leftSpace = 0.1f;
                                   }
                                   const Point finger = fingerIn(event);
                                   // Adding the start offset keeps the handle from jumping under
                                   // the finger: with an offset of -20, a finger at 500 aims the
                                   // handle at 480.
                                   motion.target_force.x = finger.x + touch.forceStartX;
                                   motion.target_force.y = finger.y + touch.forceStartY;
                                   funcs.drag_began();
                               },
                           .forceMove =
                               [&engine, handle, funcs](const TouchEvent& event) {
                                   handle->attach<Motion>().status = Status::force;
                                   const ForceTouch& touch = handle->attach<ForceTouch>();
                                   const Point finger = fingerIn(event);
                                   // The engine gets the bare finger position as well as the
                                   // offset target, and eases towards the latter.
                                   engine.forceCont(handle, {.x = finger.x, .y = finger.y},
                                                    {.delay = 30ms,
                                                     .speed = 0.3f,
                                                     .x = finger.x + touch.forceStartX,
                                                     .y = finger.y + touch.forceStartY});
                                   funcs.drag_move();
                               },
                           .forceEnd = [funcs](const TouchEvent&) { funcs.drag_end(); },
                           .touchAvail = [handle] { return handle && handle->attach<DragHandle>().touchAvail; },
                       });
}

} // namespace

Funcs move(FlashAniAutoTarget& engine, SoundHost sounds, const Ref<>& handle, const SharedAniData& ani_drag) {
    // Comes first, because `firstX` and `firstY` supply the rest position below.
    Motion& motion = engine.init(handle);
    engine.follow(handle, std::move(sounds));
    DragHandle& state = handle->attach<DragHandle>();
    state.rest = {motion.firstX, motion.firstY};
    state.targets = engineTargets(handle);
    state.haveAni = true;
    // The closures hold the handle by value but the engine by reference, so the engine must
    // outlive them and the touch listener.
    Funcs funcs{
        .drag_began = [handle] { core::drag_began(pairOf(handle)); },
        .drag_move = [handle] { core::drag_move(pairOf(handle)); },
        .drag_end = [handle] { core::drag_end(pairOf(handle), handle->display().log); },
        .ani_init = [&engine, handle] { initFollowers(engine, handle); },
        .dragBack_auto = [&engine, handle, ani_drag] { engine.readyGo(handle, ani_drag, "go"); },
    };
    // Added afterwards because it needs the finished drag functions. It keeps its own copy of
    // `funcs`, so replacing a function in the returned struct does not change what a finger calls.
    funcs.planet_drag = [&engine, handle, funcs] { makeDraggable(engine, handle, funcs); };
    return funcs;
}

} // namespace tolvank::combine::rubPaper
