/*
 * Moves display objects on a timer, with the whole state of each kept in a Motion attached to the
 * object. A Motion must come from init before the other calls, and follow then starts the tick
 * that reads it. Depending on the status, a tick eases through the steps of a table, springs
 * toward a requested pose, or does nothing. The scroll calls build on the spring: followInit hides
 * the object, followGetData computes a pose from the travel, and followCont requests it.
 */
#include "tolvankBase/motion/flashAniAutoTarget.h"

#include "engine/display/group.h"
#include "engine/display/rect.h"
#include "tolvankBase/services/shared_context.h"

#include <algorithm>
#include <cmath>

namespace tolvank {

namespace {

// Delays and step ends are noticed only on a tick, so a step lasts until the first tick later than
// its duration.
constexpr auto tickPeriod = 10ms;

// Each stream plays a single step; "pop", for example, runs step 3 for 700 ms. Every Motion made
// by init shares this one table, so a change made through it reaches all of them.
SharedAniData defaultTable() {
    return std::make_shared<AniData>(AniData{
        .aniStream = {{.name = "appear", .first = 1, .last = 1},
                      {.name = "disappear", .first = 2, .last = 2},
                      {.name = "pop", .first = 3, .last = 3},
                      {.name = "beganAni", .first = 4, .last = 4},
                      {.name = "endedAni", .first = 5, .last = 5}},
        .steps = {{.e = EaseCode::oba, .t = 300ms},
                  {.e = EaseCode::oba, .t = 500ms, .a = 0},
                  {.e = EaseCode::oba, .t = 700ms},
                  {.e = EaseCode::o, .t = 300ms, .xs = 0.9f, .ys = 0.9f},
                  {.e = EaseCode::oba, .t = 300ms}},
    });
}

Pose poseOf(const DisplayObject& object) {
    return {object.x, object.y, object.rotation, object.xScale, object.yScale, object.alpha};
}

// Null for anything but a Shape; callers then leave the corners out and move the rest as usual.
Shape* cornersOf(DisplayObject& object) {
    return dynamic_cast<Shape*>(&object);
}

/// Calls a copy, so that a callback may replace itself.
void call(const std::function<void()>& callback) {
    if (callback) {
        const auto copy = callback;
        copy();
    }
}

// Covers the fraction speed of the remaining distance: from 0 toward 100 at 0.1 it gives 10, then
// 19, then 27.1. A speed of 1 arrives at once.
float springStep(float value, float target, float speed) {
    return value + speed * (target - value);
}

} // namespace

// The first of several streams with the same name wins. The pointer leads into aniStream and holds
// only while that vector is left unchanged.
const AniStream* AniData::stream(std::string_view name) const {
    const auto found = std::ranges::find(aniStream, name, &AniStream::name);
    return found == aniStream.end() ? nullptr : &*found;
}

FlashAniAutoTarget::FlashAniAutoTarget(SharedContext& context)
    : FlashAniAutoTarget(context.timerStash, context.engine.scheduler, context.log) {}

FlashAniAutoTarget::FlashAniAutoTarget(TimerStash& timerStash, const Scheduler& clock, const Log& log)
    : timerStash_(timerStash), clock_(clock), log_(log), aniIn_(defaultTable()) {}

// A null object is passed over silently, while an object without a Motion is logged under the name
// of the refused operation.
Motion* FlashAniAutoTarget::motionOf(const Ref<>& object, std::string_view operation) const {
    if (!object)
        return nullptr;
    Motion* motion = object->attached<Motion>();
    if (!motion)
        log_("flashAniAutoTarget : {} of {} before its init", operation, object->name);
    return motion;
}

Motion& FlashAniAutoTarget::init(const Ref<>& object, const InitOptions& options) {
    Motion& motion = object->attach<Motion>();
    // Carried over the wholesale assignment below, so that a playTick whose callback calls init
    // again sees a new generation and stops.
    const int generation = motion.generation + 1;
    motion = Motion{.aniIn = aniIn_, .firstX = object->x, .firstY = object->y};
    motion.generation = generation;
    motion.force = poseOf(*object);
    // The spring's first request is the object's own position, but unrotated, at full scale and
    // opaque, whatever the object shows now.
    motion.force.r = 0, motion.force.xs = 1, motion.force.ys = 1, motion.force.a = 1;
    motion.target_force = motion.force;

    // Moves the anchor onto the marker and shifts the object to match. At x 100 and width 200, a
    // marker at 150 gives anchorX 0.75, and x becomes 150. The origin is then taken again, because
    // addXY and the bounds count from it.
    if (options.center) {
        findAnchor(options.center, *object);
        const Size size = object->size();
        object->x -= size.width * (0.5f - object->anchorX);
        object->y -= size.height * (0.5f - object->anchorY);
        motion.firstX = object->x;
        motion.firstY = object->y;
    }
    if (options.set) {
        // Must come before place, which reads addXY to decide whether the start values are
        // offsets.
        if (options.set->addXY)
            motion.addXY = *options.set->addXY;
        place(*object, motion, *options.set);
        // Overrides the x and y that place has just written; the other start values stay.
        if (options.center_g)
            object->moveTo({1000, 1000});
    }
    return motion;
}

// Values left out fall back to neutral ones, not to what the object shows now. With firstX 300 and
// addXY, an x of 20 gives 320 and a missing x gives 300; without addXY they give 20 and 0.
void FlashAniAutoTarget::place(DisplayObject& object, const Motion& motion, const StartValues& set) const {
    object.x = set.x.value_or(0) + (motion.addXY ? motion.firstX : 0);
    object.y = set.y.value_or(0) + (motion.addXY ? motion.firstY : 0);
    object.rotation = set.r.value_or(0);
    object.xScale = set.xs.value_or(1);
    object.yScale = set.ys.value_or(1);
    object.alpha = set.a.value_or(1);
    if (set.corners)
        if (Shape* shape = cornersOf(object))
            shape->path = *set.corners;
}

// The object's name is the timer's key, so it must be present and unique among the running timers:
// a second object of the same name is refused.
void FlashAniAutoTarget::follow(const Ref<>& object, SoundHost soundHost) {
    if (!motionOf(object, "follow"))
        return;
    if (object->name.empty()) {
        log_("flashAniAutoTarget : an object without a name cannot be followed");
        return;
    }
    if (timerStash_.pending(object->name)) {
        log_("flashAniAutoTarget : {} is followed already", object->name);
        return;
    }
    // The callback captures this, so the timer must not outlive the FlashAniAutoTarget. Once
    // started, it goes on ticking through finished motions, and a later readyGo needs no new
    // follow.
    timerStash_.every(object->name, tickPeriod,
                      [this, target = Ref<>(object), sounds = std::move(soundHost)] { tick(target, sounds); });
}

// Checks everything before writing anything, so a refused call leaves a running motion as it was.
// An unchanged generation tells changeValue of the refusal.
void FlashAniAutoTarget::readyGo(const Ref<>& object, const SharedAniData& aniData, std::string_view stream,
                                 std::optional<Milliseconds> delay) {
    Motion* motion = motionOf(object, "readyGo");
    if (!motion)
        return;
    const AniStream* found = aniData ? aniData->stream(stream) : nullptr;
    if (!found) {
        log_("flashAniAutoTarget : {} has no stream {}", object->name, stream);
        return;
    }
    const int steps = static_cast<int>(aniData->steps.size());
    // Steps count from 1 and both ends are included. Zero repeats is allowed and means playing
    // without end.
    if (found->first < 1 || found->first > found->last || found->last > steps || found->repeats < 0) {
        log_("flashAniAutoTarget : stream {} plays steps {} to {} of {}, {} times", stream, found->first, found->last,
             steps, found->repeats);
        return;
    }
    for (int step = found->first; step <= found->last; ++step)
        if (aniData->steps[static_cast<std::size_t>(step - 1)].t <= 0ms) {
            log_("flashAniAutoTarget : step {} of stream {} has no duration", step, stream);
            return;
        }
    // Makes the next tick wait out the delay and then take the object's pose at that moment as the
    // start.
    motion->beganTHave = false;
    motion->delayCheck = false;
    motion->delayCheckTime = 0ms;
    motion->status = Status::play;
    motion->moveData = aniData;
    motion->startAni = found->first;
    motion->endAni = found->last;
    motion->repeatAni = found->repeats;
    motion->delay = delay.value_or(found->delay);
    motion->turn = motion->startAni;
    motion->repeatTurn = 1;
    // Tells a playTick that is waiting on a callback that its run has been replaced.
    ++motion->generation;
}

// Edits the given table in place, then starts the stream from it. Other motions sharing the table
// see the new ease and duration on their next tick, and the new pose when they next begin that
// step.
void FlashAniAutoTarget::changeValue(const Ref<>& object, const Change& change) {
    if (!motionOf(object, "changeValue") || !change.aniData)
        return;
    AniData& table = *change.aniData;
    for (const StepPatch& patch : change.toData) {
        if (patch.step < 1 || patch.step > static_cast<int>(table.steps.size())) {
            log_("flashAniAutoTarget : there is no step {} to change", patch.step);
            // A wrong step number drops only its own patch; the rest still apply.
            continue;
        }
        AniStep& step = table.steps[static_cast<std::size_t>(patch.step - 1)];
        const auto write = [](auto& field, const auto& value) {
            if (value)
                field = *value;
        };
        write(step.x, patch.x), write(step.y, patch.y), write(step.r, patch.r);
        write(step.xs, patch.xs), write(step.ys, patch.ys), write(step.a, patch.a);
        write(step.e, patch.e), write(step.t, patch.t), write(step.corners, patch.corners), write(step.s, patch.s);
        // An empty callback means "keep the old one", so a patch can replace a callback but not
        // remove it.
        if (patch.ons)
            step.ons = patch.ons;
        if (patch.onm)
            step.onm = patch.onm;
        if (patch.one)
            step.one = patch.one;
    }
    const int before = object->attached<Motion>()->generation;
    readyGo(object, change.aniData, change.aniName, change.delay);
    Motion& motion = *object->attached<Motion>();
    // Without this return, a refused start would cut the repeats of the motion that is still
    // running.
    if (motion.generation == before)
        return; // Refused.
    motion.repeatTurn = 1;
    // Plays the stream once, whatever repeats it asks for.
    motion.repeatAni = 1;
}

// Leaves the status alone: a playing motion overwrites these values on its next tick, and a spring
// carries on from them.
void FlashAniAutoTarget::reset(const Ref<>& object, const StartValues& set) {
    if (const Motion* motion = motionOf(object, "reset"))
        place(*object, *motion, set);
}

// Records a request without moving anything; forceTick picks it up, and only under Status::force.
// Options win over the event, and the event over the previous request: an event x of 40 with an
// options x of 60 asks for 60. Blocked values keep their previous request.
void FlashAniAutoTarget::forceCont(const Ref<>& object, const ForceEvent& event, const ForceOptions& options) {
    Motion* motion = motionOf(object, "forceCont");
    if (!motion)
        return;
    const auto request = [](bool blocked, float& target, std::optional<float> given, std::optional<float> fallback) {
        if (!blocked)
            target = given.value_or(fallback.value_or(target));
    };
    request(motion->block.x, motion->force.x, options.x, event.x);
    request(motion->block.y, motion->force.y, options.y, event.y);
    request(motion->block.r, motion->force.r, options.r, event.rotation);
    request(motion->block.xs, motion->force.xs, options.xs, event.xScale);
    request(motion->block.ys, motion->force.ys, options.ys, event.yScale);
    request(motion->block.a, motion->force.a, options.a, event.alpha);
    motion->delay_force = options.delay;
    motion->speed_force = options.speed;
}

void FlashAniAutoTarget::away() const {
    log_("flashAniAutoTarget : away is activated");
}

void FlashAniAutoTarget::tick(const Ref<>& object, const SoundHost& sounds) {
    if (!object)
        return; // Removed while it moved: it just stops.
    Motion* motion = object->attached<Motion>();
    if (!motion)
        return;
    switch (motion->status) {
    // Idle, though the timer stays, so a new status takes effect on the next tick.
    case Status::away: return;
    case Status::force: forceTick(*object, *motion); return;
    case Status::play: playTick(*object, *motion, sounds); return;
    }
}

// Springs toward a latched copy of the request rather than the latest one. With a delay of 30 ms
// and ticks exactly 10 ms apart, the latch made at 0 opens at 40 and renews at 50; requests in
// between wait while the spring goes on.
void FlashAniAutoTarget::forceTick(DisplayObject& object, Motion& motion) const {
    const Milliseconds now = clock_.now();
    if (motion.delayCheck_force == false) {
        motion.target_force = motion.force;
        motion.delayCheckTime_force = now;
        motion.delayCheck_force = true;
        if (motion.moreXY)
            motion.smooth = {};
    }
    if (now - motion.delayCheckTime_force > motion.delay_force)
        motion.delayCheck_force = false;

    const float speed = motion.speed_force;
    const Pose& target = motion.target_force;
    const auto spring = [speed](bool blocked, float& value, float to) {
        if (!blocked)
            value = springStep(value, to, speed);
    };
    spring(motion.block.x, object.x, target.x);
    spring(motion.block.y, object.y, target.y);
    spring(motion.block.r, object.rotation, target.r);
    spring(motion.block.xs, object.xScale, target.xs);
    spring(motion.block.ys, object.yScale, target.ys);
    spring(motion.block.a, object.alpha, target.a);
    // After the springs, so that a step past a bound is pulled back within the same tick.
    applyBounds(object, motion);

    Shape* shape = cornersOf(object);
    if (!motion.moreXY || motion.pathWay == PathWay::none || !shape)
        return;
    const bool alongX = motion.pathWay == PathWay::wayX;
    const float amount = alongX ? motion.pathSpringX : motion.pathSpringY;
    // The pull on the corners is capped at a hundredth of the side but keeps its sign: for a width
    // of 300, an amount of -8 becomes -3. The sign also picks which side's factors apply.
    const float limit = (alongX ? shape->width : shape->height) / 100;
    motion.pathSpring = std::copysign(std::min(std::abs(amount), limit), amount);
    const CornerFactors& factors = alongX ? (amount > 0 ? motion.targetsFromLeft : motion.targetsFromRight)
                                          : (amount > 0 ? motion.targetsFromTop : motion.targetsFromBottom);
    for (std::size_t k = 0; k < 4; ++k) {
        // Factors lie in x, y pairs, so corner 1 reads entries 2 and 3.
        motion.smooth[k] = {factors[2 * k] * motion.pathSpring, factors[2 * k + 1] * motion.pathSpring};
        shape->path[k].x = springStep(shape->path[k].x, motion.smooth[k].x, motion.swipeSpeed);
        shape->path[k].y = springStep(shape->path[k].y, motion.smooth[k].y, motion.swipeSpeed);
    }
}

// Each space is a distance from the origin kept by init, and 0 means no bound on that side. With
// firstX 100 and rightSpace 50, an x of 180 becomes 150.
void FlashAniAutoTarget::applyBounds(DisplayObject& object, const Motion& motion) const {
    if (motion.rightSpace != 0 && object.x > motion.firstX + motion.rightSpace)
        object.x = motion.firstX + motion.rightSpace;
    if (motion.leftSpace != 0 && object.x < motion.firstX - motion.leftSpace)
        object.x = motion.firstX - motion.leftSpace;
    if (motion.topSpace != 0 && object.y < motion.firstY - motion.topSpace)
        object.y = motion.firstY - motion.topSpace;
    if (motion.bottomSpace != 0 && object.y > motion.firstY + motion.bottomSpace)
        object.y = motion.firstY + motion.bottomSpace;
}

// One tick of a step: wait for the delay, capture the start, run the callbacks, advance when time
// is up, then write the eased pose. Anything a callback may have replaced is checked before going
// on.
void FlashAniAutoTarget::playTick(DisplayObject& object, Motion& motion, const SoundHost& sounds) {
    const Milliseconds now = clock_.now();
    Shape* shape = motion.moreXY ? cornersOf(object) : nullptr;
    if (!motion.beganTHave) {
        // Set once per readyGo and not cleared between steps, so the delay holds back only the
        // first step.
        if (!motion.delayCheck) {
            motion.delayCheckTime = now;
            motion.delayCheck = true;
        }
        if (now - motion.delayCheckTime < motion.delay)
            return;
        motion.beganT = now;
        // Starting from where the object stands lets a new stream take over in mid-motion without
        // a jump.
        motion.start = poseOf(object);
        if (shape)
            motion.startCorners = shape->path;
        motion.onStartReady = true;
        motion.onEndFinish = false;
    }
    const Milliseconds elapsed = now - motion.beganT;
    const AniData& table = *motion.moveData;
    // readyGo checked the steps, but the table is shared and may have changed size since.
    if (motion.turn < 1 || motion.turn > static_cast<int>(table.steps.size())) {
        log_("flashAniAutoTarget : {} has no step {} to play", object.name, motion.turn);
        motion.status = Status::away;
        return;
    }
    const AniStep& step = table.steps[static_cast<std::size_t>(motion.turn - 1)];
    // Ease and duration are read again on every tick, whereas the target pose, callbacks and sound
    // are copied once, when the step begins.
    motion.ease = step.e;
    if (!motion.beganTHave) {
        motion.destin = {step.x, step.y, step.r, step.xs, step.ys, step.a};
        motion.destinCorners = step.corners;
        motion.onStart = step.ons;
        motion.onMove = step.onm;
        motion.onEnd = step.one;
        motion.ring = step.s;
        motion.beganTHave = true;
    }
    const int generation = motion.generation;
    // A callback may remove the object, or start something else on it: then this tick is over.
    const auto stillOurs = [&] { return object.attached<Motion>() == &motion && motion.generation == generation; };
    if (motion.onStartReady) {
        // Cleared before the call, so the start callback and the sound run once per step.
        motion.onStartReady = false;
        call(motion.onStart);
        if (!stillOurs())
            return;
        if (motion.ring != 0 && sounds)
            sounds(motion.ring);
        else if (motion.ring != 0)
            log_("flashAniAutoTarget : {} has no sound host for sound {}", object.name, motion.ring);
    }
    motion.destinT = step.t;

    const Pose& from = motion.start;
    // Under addXY a step's position is an offset from the origin. With firstX 200, a step x of 50
    // and a start at 180, the change is 70 and the object ends at 250.
    const Pose change{motion.destin.x + (motion.addXY ? motion.firstX : 0) - from.x,
                      motion.destin.y + (motion.addXY ? motion.firstY : 0) - from.y,
                      motion.destin.r - from.r,
                      motion.destin.xs - from.xs,
                      motion.destin.ys - from.ys,
                      motion.destin.a - from.a};
    const EaseCode ease = motion.ease;
    const auto duration = static_cast<double>(motion.destinT.count());

    if (motion.destinT < elapsed) {
        if (motion.onEnd) {
            call(motion.onEnd);
            if (!stillOurs())
                return;
            // Keeps the move callback from running after the end callback in the same tick.
            motion.onEndFinish = true;
        }
        if (motion.turn >= motion.endAni) {
            // repeatTurn starts at 1, so with repeatAni 3 the stream stops at its third end. With
            // 0 it starts over each time.
            if (motion.repeatAni != 0 && motion.repeatTurn >= motion.repeatAni) {
                // Set before resetPos runs, so that the callback can start a new motion. Returning
                // at once also keeps the eased pose below from overwriting where it put the
                // object.
                motion.status = Status::away;
                if (motion.resetPos) {
                    log_("item is resetted");
                    call(motion.resetPos);
                }
                return;
            }
            if (motion.repeatAni != 0)
                ++motion.repeatTurn;
            motion.turn = motion.startAni;
        } else {
            ++motion.turn;
        }
        // The next tick begins the new turn. The rest of this tick still uses the start, change
        // and duration of the step that ended.
        motion.beganTHave = false;
    }
    if (motion.onMove && !motion.onEndFinish) {
        // Runs before the new pose is written, so the callback sees the pose of the previous tick.
        call(motion.onMove);
        if (!stillOurs())
            return;
    }

    const auto at = [&](float start, float by) {
        return static_cast<float>(
            chaseMove(ease, {.t = static_cast<double>(elapsed.count()), .b = start, .c = by, .d = duration}));
    };
    object.x = at(from.x, change.x);
    object.y = at(from.y, change.y);
    object.rotation = at(from.r, change.r);
    object.xScale = at(from.xs, change.xs);
    object.yScale = at(from.ys, change.ys);
    object.alpha = at(from.a, change.a);
    if (shape)
        for (std::size_t k = 0; k < 4; ++k) {
            const Point begin = motion.startCorners[k];
            const Point end = motion.destinCorners[k];
            shape->path[k] = {at(begin.x, end.x - begin.x), at(begin.y, end.y - begin.y)};
        }
    applyBounds(object, motion);
}

void FlashAniAutoTarget::followInit(const Ref<>& object, const HideList& hide, SoundHost soundHost) {
    const StartValues hidden{
        .x = hide.hideX, .y = hide.hideY, .r = hide.hideR, .xs = hide.hideXS, .ys = hide.hideYS, .a = hide.hideA};
    Motion& motion = init(object, {.set = hidden});
    // Only after init, which assigns a fresh Motion and would wipe these values.
    motion.hideX = hide.hideX, motion.hideY = hide.hideY, motion.hideA = hide.hideA, motion.hideR = hide.hideR;
    motion.hideXS = hide.hideXS, motion.hideYS = hide.hideYS;
    motion.followDelay = hide.delayGap, motion.moreBox = hide.moreBox, motion.rootGap = hide.rootGap;
    motion.eachStep = hide.eachStep;
    // The spring starts where the object stands, so that nothing moves before the first computed values.
    motion.force = motion.target_force = poseOf(*object);
    follow(object, std::move(soundHost));
}

// Stores a pose in followed and leaves the object alone. p drives position, rotation and scale
// from hidden (0) to shown (1), and q drives alpha. With start 400 and height 200, a travel of 500
// gives 0.5, so a hideX of 80 leaves x 40 from its origin.
void FlashAniAutoTarget::followGetData(float travel, const Ref<>& object, const ScrollState& scrolling) {
    Motion* motion = motionOf(object, "followGetData");
    if (!motion)
        return;
    const float height = object->size().height;
    const float start = motion->rootGap == 0 ? motion->moreBox + motion->firstY - H - height / 2 + motion->followDelay
                                             : motion->moreBox - H + motion->rootGap + motion->followDelay;
    const float end = start + height;
    float p = 1;
    float q = 1;
    // More than 300 past the end only q drops back, so the object fades to hideA in its shown
    // place. Testing the height avoids a division by zero when start and end coincide.
    if (travel < start)
        p = q = 0;
    else if (travel <= end)
        p = q = height > 0 ? (travel - start) / height : 1;
    else if (travel > end + 300)
        q = 0;

    // Beginning with the last result lets x and y keep their values when the section check below
    // fails.
    Pose followed = motion->followed.value_or(poseOf(*object));
    if (motion->eachStep.empty()) {
        followed.x = motion->firstX + motion->hideX * (1 - p);
        followed.y = motion->firstY + motion->hideY * (1 - p);
    } else {
        // With sections, p comes from mainGap instead, also for the rotation and scale below: a
        // gap of 50 gives 0.25, and 200 or more gives 1.
        p = std::min(scrolling.mainGap / 200, 1.f);
        const auto k = static_cast<int>(std::floor(travel / (H / 2) + 0.5f));
        const int c = scrolling.nowCut;
        const auto sections = static_cast<int>(motion->eachStep.size());
        log_("addThis : {} {} {}", p, k, c);
        log_("section {} of {}, toward {}", c, sections, k);
        // Sections count from 1; the current one, the one after it and the one aimed at must all
        // exist before they are looked up.
        if (k > 0 && c > 0 && k <= sections && c + 1 <= sections) {
            const auto section = [&](int n) { return motion->eachStep[static_cast<std::size_t>(n - 1)]; };
            followed.x = motion->firstX + section(c).x + (section(k).x - section(c).x) * p;
            followed.y = motion->firstY + section(c).y + (section(c + 1).y - section(c).y) * p;
        }
    }
    // Blends from the hidden value to 1: with hideA 0.2, a q of 0 gives 0.2 and a q of 1 gives 1.
    // The scales do the same with p.
    followed.a = 1 + (motion->hideA - 1) * (1 - q);
    followed.r = motion->hideR * (1 - p);
    followed.xs = 1 + (motion->hideXS - 1) * (1 - p);
    followed.ys = 1 + (motion->hideYS - 1) * (1 - p);
    motion->followed = followed;
}

// Hands the latest followed pose to the spring, so it has to be called again after followGetData
// for new values to count. Before the first result the target is the object's own pose, and it
// stays put.
void FlashAniAutoTarget::followCont(const Ref<>& object) {
    Motion* motion = motionOf(object, "followCont");
    if (!motion)
        return;
    motion->status = Status::force;
    const Pose here = poseOf(*object);
    const Pose to = motion->followed.value_or(here);
    forceCont(object, {here.x, here.y, here.r, here.xs, here.ys, here.a},
              {.delay = 30ms, .speed = 0.1f, .x = to.x, .y = to.y, .r = to.r, .xs = to.xs, .ys = to.ys, .a = to.a});
}

// Expresses the marker's position as an anchor, taking the object's x and y as its middle: a
// marker there gives 0.5, and one half a width to the right gives 1. A side of zero length keeps
// its anchor. The marker must not be null.
void findAnchor(const Ref<>& marker, DisplayObject& object) {
    const Size size = object.size();
    if (size.width > 0)
        object.anchorX = 0.5f + 0.5f * (marker->x - object.x) / (size.width * 0.5f);
    if (size.height > 0)
        object.anchorY = 0.5f + 0.5f * (marker->y - object.y) / (size.height * 0.5f);
    marker->isVisible = false;
}

// Wraps the marker in a new group under its parent, or returns an empty Ref when it has none.
// Hidden rects stand 2000 away on each side, so the marker is the middle of the group: for a
// marker at y 200, they lie at -1800 and 2200.
Ref<Group> findAnchor_g(const Ref<>& marker) {
    const Ref<Group> parent = marker->parent();
    if (!parent)
        return {};
    Ref<Group> group = parent->add<Group>();
    constexpr float far = 2000;
    const Point at = marker->position();
    const std::pair<Point, const char*> points[] = {
        {{0, -far}, "up"}, {{0, far}, "down"}, {{-far, 0}, "left"}, {{far, 0}, "right"}};
    for (const auto& [offset, name] : points)
        named(name, group->add<Rect>(Frame{at.x + offset.x, at.y + offset.y, 10, 10}))->isVisible = false;
    group->insert(marker);
    marker->isVisible = false;
    group->anchorChildren = true;
    group->anchorX = group->anchorY = 0.5f;
    group->moveTo(at);
    return group;
}

} // namespace tolvank
