/*
 * Plays keyframe timelines: `moveAllMaker` turns source keyframes into rows with running times,
 * and `makeMove`, called every 10 ms for each ticked item, moves that item's objects along one
 * track of rows. The first object of an item is its leader and carries the play state for all of
 * them. To start a segment, new `PlaySettings` are put on the leader, by `valueGet` or by the
 * players behind named sequences, taps and finished keyframes, and the ticks act on them. So the
 * timeline has to be made first, and nothing moves until `update` runs the ticks.
 */
#include "tolvankBase/motion/flashAniAuto.h"

#include "engine/display/display.h"
#include "engine/display/group.h"
#include "tolvankBase/motion/flashAniAutoTarget.h"
#include "tolvankBase/services/shared_context.h"

#include <algorithm>

namespace tolvank::FlashAniAuto {
namespace {

using Values = std::array<float, 6>;

// The log of the first object that still exists; a timeline without one falls back to a log of its
// own, so callers can report in either case.
const Log& logOf(const TimelineState& state) {
    for (const auto& objects : state.aniItems_aff)
        for (const auto& object : objects)
            if (object)
                return object->display().log;
    static const Log printed;
    return printed;
}

// The order x, y, rotation, x scale, y scale, alpha is shared by `place`, `standing`, `follow` and
// `beginKeyframe`; a change here has to be made in all of them.
Values valuesOf(const DisplayObject& object) {
    return {object.x, object.y, object.rotation, object.xScale, object.yScale, object.alpha};
}
void place(DisplayObject& object, const Values& values) {
    object.x = values[0], object.y = values[1], object.rotation = values[2];
    object.xScale = values[3], object.yScale = values[4], object.alpha = values[5];
}

// The entry at index n carries the number n + 1, which is the match that `easeOf` insists on.
std::vector<KeyframeEase> entriesOf(const std::vector<std::optional<EaseCode>>& easingSet) {
    std::vector<KeyframeEase> entries;
    for (size_t n = 0; n < easingSet.size(); ++n)
        entries.push_back({static_cast<int>(n) + 1, easingSet[n]});
    return entries;
}

/// Starts a segment on the leader; the next tick takes it.
void handOver(const Ref<>& leader, PlaySettings settings) {
    if (!leader)
        return;
    auto& lead = leader->attach<TimelineLeader>();
    // With the count at 0 and the delay unchecked, the next tick starts the delay anew and takes
    // `autoTurn` from the new `startAni`. Whatever the leader was playing is dropped where it
    // stands.
    lead.autoCount = 0;
    lead.autoRepeat = 0;
    lead.delayCheck = false;
    lead.settings = std::move(settings);
}

/// The settings of the segments that the conversion chains; `ease` is filled as they start.
PlaySettings chained(int item, int first, int last, int passes, Milliseconds delay, KeyframeTime moveT) {
    return {.startAni = first, .endAni = last, .howRepeat = passes, .delay = delay, .data = item, .moveT = moveT};
}

std::function<void()> player(const Ref<>& leader, PlaySettings settings) {
    return [leader, settings]() mutable {
        if (!leader)
            return;
        // Read at each start and not when the player is made: `nameSequence` makes players in the
        // middle of the conversion, when `easingSet` does not yet hold the later keyframes.
        settings.ease = entriesOf(leader->attach<TimelineLeader>().easingSet);
        handOver(leader, settings);
    };
}

// A key can close the section before it. With `stream` at 1, `repeat` at 5 and `touch` at 9 of 12
// keyframes, the stream is 1 to 4, the repeat 5 to 8 and the touch part 9 to 12.
void mark(TimelineLeader& lead, SegmentKey key, int n, int count) {
    switch (key) {
    case SegmentKey::stream: lead.stream_s = n; break;
    case SegmentKey::stream_e: lead.stream_e = n; break;
    case SegmentKey::repeat:
        lead.stream_e = n - 1;
        lead.repeat_s = n;
        break;
    case SegmentKey::repeat_e: lead.repeat_e = n; break;
    case SegmentKey::touch:
        lead.repeat_e = n - 1;
        lead.touch_s = n;
        lead.touch_e = count;
        break;
    case SegmentKey::touch_s_l: lead.touch_s_l = n; break;
    case SegmentKey::touch_e_l: lead.touch_e_l = n; break;
    }
}

// The first keyframe with a name opens the sequence and a later one with the same name closes it.
// Only a closing keyframe with `anisMore`, or an opening one with `sameSE`, gives the sequence
// something to play; otherwise `go` stays empty.
void nameSequence(TimelineLeader& lead, const Ref<>& leader, const Keyframe& keyframe, int n) {
    auto found = std::ranges::find(lead.anis, *keyframe.anis, &TimelineLeader::Sequence::name);
    auto& sequence =
        found != lead.anis.end() ? *found : lead.anis.emplace_back(TimelineLeader::Sequence{*keyframe.anis});
    const SequencePlay play = keyframe.anisMore.value_or(SequencePlay{});
    if (sequence.s) {
        sequence.e = n;
        // No keyframe has the number 0, so this `moveT` overrides no duration.
        if (keyframe.anisMore)
            sequence.go = player(leader, chained(lead.item, *sequence.s, n, play.r, play.d, {0, 500ms}));
    }
    sequence.s = n;
    if (keyframe.sameSE)
        sequence.go = player(leader, chained(lead.item, n, n, play.r, play.d, {0, 500ms}));
}

KeyframeRows convert(const TimelineState& state, TimelineLeader& lead, const Ref<>& leader, const TimelineObject& one,
                     const KeyframeRows* leaderRows) {
    KeyframeRows rows;
    Milliseconds total{};
    const int count = static_cast<int>(one.keyframes.size());
    for (int n = 1; n <= count; ++n) {
        const Keyframe& keyframe = one.keyframes[n - 1];
        KeyframeRow row;
        if (keyframe.t) {
            // Source times are lengths, row times are running totals: 200 ms and 300 ms become 200
            // and 500, and `makeMove` takes the difference again.
            total += *keyframe.t;
            row.t = total;
        }
        const KeyframeRow* same = leaderRows ? &(*leaderRows)[n - 1] : nullptr;
        // A follower that gives no position takes the leader's for the same keyframe. The other
        // values do not follow the leader: they fall back to no turn, full scale and full alpha.
        row.x = keyframe.x.value_or(same ? same->x : 0);
        row.y = keyframe.y.value_or(same ? same->y : 0);
        row.r = keyframe.r.value_or(0);
        row.xS = keyframe.xS.value_or(1);
        row.yS = keyframe.yS.value_or(1);
        row.a = keyframe.a.value_or(1);
        row.s = keyframe.s;
        row.ani = keyframe.ani;
        // Only the leader's curves are collected, since one curve per keyframe drives all objects
        // of the item.
        if (!leaderRows)
            lead.easingSet.push_back(keyframe.e);
        if (keyframe.key)
            mark(lead, *keyframe.key, n, count);
        if (keyframe.delayAdd)
            lead.delayAdd = keyframe.delayAdd;
        // A name that the timeline does not list in `anis` is passed over without a message.
        if (keyframe.anis && std::ranges::find(state.anis, *keyframe.anis) != state.anis.end())
            nameSequence(lead, leader, keyframe, n);
        rows.push_back(std::move(row));
    }
    return rows;
}

void anchorOn(DisplayObject& object, const DisplayObject& marker) {
    const Size size = object.size();
    if (size.width > 0 && size.height > 0) {
        // Puts the anchor on the marker as a share of the object's size: for an object 200 wide at
        // x 100 and a marker at 150 it is 0.5 + 50 / 200 = 0.75. This takes x and y to be the
        // object's middle beforehand. An object without a size is left alone, which avoids a
        // division by zero.
        object.anchorX = 0.5f + (marker.x - object.x) / size.width;
        object.anchorY = 0.5f + (marker.y - object.y) / size.height;
    }
}

void centre(DisplayObject& object, const Ref<>& marker) {
    if (!marker) {
        object.anchorX = object.anchorY = 0.5f;
        return;
    }
    anchorOn(object, *marker);
    marker->isVisible = false;
}

// An item needs a living leader, and its other objects need to exist and have at least as many
// keyframes as the leader, whose count sets the length of the track.
bool fits(const TimelineItem& item, const Log& log, size_t k) {
    if (item.objects.empty() || !item.objects.front().object) {
        log("timeline item {} has no leader", k);
        return false;
    }
    const size_t count = item.objects.front().keyframes.size();
    for (size_t j = 1; j < item.objects.size(); ++j)
        if (item.objects[j].keyframes.size() < count || !item.objects[j].object) {
            log("object {} of timeline item {} has {} keyframes; its leader has {}", j + 1, k,
                item.objects[j].keyframes.size(), count);
            return false;
        }
    return true;
}

// Three fallbacks: no list gives `io`, a keyframe past the end of the list gives `l`, and an entry
// that is empty or carries another number gives `io`. With three entries, keyframe 4 runs on `l`.
EaseCode easeOf(const PlaySettings& settings, int n) {
    if (!settings.ease)
        return EaseCode::io;
    const auto& list = *settings.ease;
    if (n > static_cast<int>(list.size()))
        return EaseCode::l;
    const KeyframeEase& entry = list[n - 1];
    return entry.keyframe == n && entry.e ? *entry.e : EaseCode::io;
}

/// Where an object stands on a row: in offset mode from its first position.
Values standing(const TimelineState& state, const DisplayObject& object, const KeyframeRow& row,
                const PlaySettings& settings) {
    const auto* motion = object.attached<TimelineMotion>();
    const bool offset = state.addXY && motion;
    return {row.x + settings.gapsX + (offset ? motion->firstX : 0),
            row.y + settings.gapsY + (offset ? motion->firstY : 0),
            row.r,
            row.xS,
            row.yS,
            row.a};
}

// `rows` refers into the timeline's `moveAll`, so such an entry is good only until `moveAllMaker`
// fills that anew.
struct Moved {
    DisplayObject& object;
    const KeyframeRows& rows;
};

// The objects come from `item` but the rows from `settings.data`, so an item can play another
// one's track. Both numbers must be in range already, as `valueGet` checks.
std::vector<Moved> movedObjects(const TimelineState& state, int item, const PlaySettings& settings) {
    std::vector<Moved> moved;
    const auto& objects = state.aniItems_aff[item - 1];
    const auto& track = state.moveAll[settings.data - 1];
    // `gapsI` shortens the track from its end: with 5 sets of rows, a gap of 2 and 4 objects, only
    // the first 3 objects move.
    const int count = std::min<int>(static_cast<int>(track.size()) - settings.gapsI, static_cast<int>(objects.size()));
    for (int j = 0; j < count; ++j)
        if (objects[j])
            moved.push_back({*objects[j], track[j]});
    return moved;
}

void placeAll(const TimelineState& state, const std::vector<Moved>& moved, int keyframe, const PlaySettings& settings) {
    for (const auto& [object, rows] : moved)
        if (keyframe <= static_cast<int>(rows.size()))
            place(object, standing(state, object, rows[keyframe - 1], settings));
}

void follow(DisplayObject& leader, const FollowValues& to) {
    Values now = valuesOf(leader);
    const std::array targets{to.x, to.y, to.r, to.xs, to.ys, to.a};
    // Each tick covers a share of what is left: at a speed of 0.2 from 0 towards 100 the value
    // goes to 20, then 36. A target that is not given leaves its value unchanged.
    for (size_t k = 0; k < now.size(); ++k)
        now[k] += (targets[k].value_or(now[k]) - now[k]) * to.speed;
    place(leader, now);
}

void beginKeyframe(TimelineState& state, TimelineLeader& lead, const Moved& one, size_t j, const KeyframeRow& row,
                   const PlaySettings& settings) {
    auto& motion = one.object.attach<TimelineMotion>();
    // Counts a pass once, at the first moved object of the segment's first keyframe; `makeMove`
    // compares this number with `howRepeat`.
    if (j == 0 && lead.autoTurn == settings.startAni)
        ++lead.autoRepeat;
    // The tween starts from where the object stands now and not from the previous row, so a
    // segment can break in on another without a jump. It is read before `resetting` runs.
    motion.start = valuesOf(one.object);
    if (motion.resetting)
        motion.resetting();
    const Size size = one.object.size();
    Values target{row.x + settings.gapsX, row.y + settings.gapsY, row.r, row.xS, row.yS, row.a};
    if (state.addXY) {
        // In offset mode the rows are relative to the first position, corrected for a shifted
        // anchor: 200 wide with an anchor of 0.75 adds 50, so that the picture itself does not
        // shift.
        target[0] += motion.firstX - size.width * (0.5f - one.object.anchorX);
        target[1] += motion.firstY - size.height * (0.5f - one.object.anchorY);
    }
    // Stored as a distance, so that each tick needs only start plus distance times progress.
    for (size_t k = 0; k < target.size(); ++k)
        motion.destin[k] = target[k] - motion.start[k];
    if (row.s != 0 && state.makeSound)
        state.makeSound(row.s);
    if (row.ani && state.makeAni) {
        state.makeAni(Ref<>(one.object), *row.ani);
        motion.aniChanged = true;
    }
}

} // namespace

bool moveAllMaker(TimelineState& state, const std::vector<TimelineItem>& source) {
    const Log& log = source.empty() || source.front().objects.empty() || !source.front().objects.front().object
                         ? logOf(state)
                         : source.front().objects.front().object->display().log;
    // All items are checked before the state is touched, so a refused source leaves the earlier
    // timeline in place.
    for (size_t k = 0; k < source.size(); ++k)
        if (!fits(source[k], log, k + 1))
            return false;
    state.aniItems_aff.assign(source.size(), {});
    state.moveAll.assign(source.size(), {});
    for (size_t k = 0; k < source.size(); ++k) {
        const TimelineItem& item = source[k];
        const Ref<> leader = item.objects.front().object;
        auto& lead = leader->attach<TimelineLeader>();
        lead.item = static_cast<int>(k) + 1;
        // `convert` appends to this list, so a rebuild would otherwise put the new curves behind
        // the old ones.
        lead.easingSet.clear();
        if (item.touchThis)
            lead.touchThis = item.touchThis;
        for (const TimelineObject& one : item.objects) {
            state.aniItems_aff[k].push_back(one.object);
            // An item without `center` keeps its anchor; one whose `center` holds no object has it
            // set back to the middle.
            if (one.center)
                centre(*one.object, *one.center);
            auto& motion = one.object->attach<TimelineMotion>();
            motion.firstX = one.object->x;
            motion.firstY = one.object->y;
            // Null while the leader itself is converted. The pointer is used before the
            // `push_back` below, which may move the rows elsewhere.
            const KeyframeRows* leaderRows = state.moveAll[k].empty() ? nullptr : &state.moveAll[k].front();
            KeyframeRows rows = convert(state, lead, leader, one, leaderRows);
            state.moveAll[k].push_back(std::move(rows));
        }
    }
    return true;
}

// Builds, by track and keyframe, the functions that `makeMove` calls when a keyframe is over; it
// looks for them in the state's `moveAllFuncs`, so the result belongs there. Only the last
// keyframes of the stream and the touch part get one, which is how stream leads into repeat and
// touch leads back to it.
std::vector<std::vector<std::function<void()>>> moveAllFuncsMaker(const TimelineState& state) {
    std::vector<std::vector<std::function<void()>>> funcs(state.moveAll.size());
    for (size_t k = 0; k < state.moveAll.size() && k < state.aniItems_aff.size(); ++k) {
        if (state.moveAll[k].empty() || state.aniItems_aff[k].empty() || !state.aniItems_aff[k].front())
            continue;
        const int count = static_cast<int>(state.moveAll[k].front().size());
        funcs[k].resize(count);
        const Ref<> leader = state.aniItems_aff[k].front();
        auto& lead = leader->attach<TimelineLeader>();
        const int item = static_cast<int>(k) + 1;
        // A missing number or one outside the track gives null, so a stray mark fills no slot.
        const auto at = [&](std::optional<int> n) -> std::function<void()>* {
            return n && *n >= 1 && *n <= count ? &funcs[k][*n - 1] : nullptr;
        };
        const auto repeater = [leader, item, count] {
            if (!leader)
                return;
            const auto& own = leader->attach<TimelineLeader>();
            // The 0 passes mean without end. The section is read from the leader when the function
            // runs, and a repeat that nothing closes goes on to the last keyframe.
            player(leader, chained(item, *own.repeat_s, own.repeat_e.value_or(count), 0, 10ms, {1, 10ms}))();
        };
        // The flag is kept on the leader, so another call does not fill this slot again; the one
        // for touch likewise keeps a second tap listener from being added.
        if (lead.repeat_s && !lead.repeatFuncDone) {
            lead.repeatFuncDone = true;
            if (auto* slot = at(lead.stream_e))
                *slot = repeater;
        }
        if (lead.touch_s && !lead.touchFuncDone) {
            lead.touchFuncDone = true;
            if (auto* slot = at(lead.touch_e))
                *slot = [leader, repeater] {
                    if (!leader)
                        return;
                    const auto& own = leader->attach<TimelineLeader>();
                    if (own.repeat_s)
                        repeater();
                    if (own.addFuncs)
                        own.addFuncs();
                };
            auto touch = player(leader, chained(item, *lead.touch_s, *lead.touch_e, 1, 10ms, {1, 10ms}));
            // A second touch section needs both of its marks, and its tap is taken on the leader
            // even when `touchThis` names another object for the main one.
            if (lead.touch_s_l && lead.touch_e_l) {
                auto second = player(leader, chained(item, *lead.touch_s_l, *lead.touch_e_l, 1, 10ms, {1, 10ms}));
                leader->onTap([second](const TouchEvent&) mutable {
                    second();
                    return true;
                });
            }
            const Ref<> target = lead.touchThis ? lead.touchThis : leader;
            target->onTap([touch](const TouchEvent&) mutable {
                touch();
                return true;
            });
        }
    }
    return funcs;
}

bool valueGet(const TimelineState& state, int item, const PlaySettings& settings) {
    const Log& log = logOf(state);
    if (item < 1 || item > static_cast<int>(state.aniItems_aff.size()) || state.aniItems_aff[item - 1].empty()) {
        log("the timeline has no item {}", item);
        return false;
    }
    if (settings.data < 1 || settings.data > static_cast<int>(state.moveAll.size()) ||
        state.moveAll[settings.data - 1].empty()) {
        log("the timeline has no track {}", settings.data);
        return false;
    }
    const int count = static_cast<int>(state.moveAll[settings.data - 1].front().size());
    // The starts 0 and -1 are modes and not keyframes, so the range test passes them by: 0 chases
    // the follow values, -1 first jumps to keyframe 1. For a plain start on a track of 6, playing
    // 5 to 7 is refused.
    const bool special = settings.startAni == 0 || settings.startAni == -1;
    if (!special && (settings.startAni < 1 || settings.endAni < settings.startAni || settings.endAni > count)) {
        log("track {} has keyframes 1 to {}; it cannot play {} to {}", settings.data, count, settings.startAni,
            settings.endAni);
        return false;
    }
    handOver(state.aniItems_aff[item - 1].front(), settings);
    return true;
}

void update(SharedContext& context, const std::shared_ptr<TimelineState>& state, std::optional<int> count) {
    const int items = static_cast<int>(state->aniItems_aff.size());
    int ticked = count.value_or(static_cast<int>(state->moveAll.size()));
    // Asking for more items than there are is logged and cut down to what exists.
    if (ticked > items) {
        context.log("the timeline {} has {} items, not {}", state->name, items, ticked);
        ticked = items;
    }
    // `putItems` without a list goes by these numbers too, so it reaches nothing before the first
    // `update`.
    state->thisUpdate.clear();
    for (int k = 1; k <= ticked; ++k)
        state->thisUpdate.push_back(k);
    Scheduler& scheduler = context.engine.scheduler;
    // The timer holds a share of the state and keeps the timeline alive until it is cancelled.
    const auto tick = [state, &scheduler] {
        for (int item : state->thisUpdate)
            makeMove(*state, item, scheduler.now());
    };
    // One tick at once, so the items do not wait 10 ms for their first step.
    tick();
    // Timelines that run side by side in one stash need different names, or the second would
    // cancel the first.
    const std::string name = "flashAniAutoUpdate_" + state->name + "_ID";
    context.timerStash.cancel(name); // a second start replaces the first, rather than running beside it
    context.timerStash.every(name, 10ms, tick);
}

// One tick of one item. The special modes come first, each ending the tick; then the delay, the
// end of a keyframe with its function and the step to the next one, and last the placing of the
// objects. Any early return leaves the rest to a later tick.
void makeMove(TimelineState& state, int item, Milliseconds now) {
    if (item < 1 || item > static_cast<int>(state.aniItems_aff.size()) || state.aniItems_aff[item - 1].empty())
        return;
    const Ref<> leader = state.aniItems_aff[item - 1].front();
    if (!leader)
        return; // Removed: it just stops.
    auto& lead = leader->attach<TimelineLeader>();
    // Keeps the keyframe as it was at the end of the previous tick, before this one changes it.
    if (lead.started)
        lead.beforeTurn = lead.autoTurn;
    // An item that nobody has started yet gets settings that are already over, so it stays still.
    if (!lead.settings) {
        lead.settings = PlaySettings{.status_fAA = PlayStatus::away};
        lead.autoTurn = 1;
        lead.beganT = {};
    }
    lead.started = true;
    PlaySettings* settings = &*lead.settings;
    if (settings->startAni == 0) {
        if (!lead.followValues) {
            leader->display().log("no followValues");
            return;
        }
        follow(*leader, *lead.followValues);
        return;
    }
    if (settings->startAni == -1) {
        placeAll(state, movedObjects(state, item, *settings), 1, *settings);
        // The jump uses up this tick; from the next one the segment plays as a normal start at 1.
        settings->startAni = 1;
        return;
    }
    // Comes before the test for `away`, and sets that itself: the objects are put on the first row
    // once and then rest.
    if (settings->resetPosi) {
        placeAll(state, movedObjects(state, item, *settings), 1, *settings);
        settings->resetPosi = false;
        settings->status_fAA = PlayStatus::away;
        return;
    }
    if (settings->status_fAA == PlayStatus::away)
        return;
    // Swallows one tick after a keyframe without time, so its placing is shown before the next
    // tween begins.
    if (lead.holdMove_fAA) {
        lead.holdMove_fAA = false;
        return;
    }
    if (!lead.delayCheck) {
        lead.delayStartTime = now;
        lead.autoTurn = settings->startAni;
        lead.delayCheck = true;
    }
    if (now - lead.delayStartTime < settings->delay) {
        // Makes the clock of the keyframe start when the delay ends, so the wait does not count as
        // playing time.
        lead.delayBeganT = true;
        return;
    }
    const auto leaderRows = [&]() -> const KeyframeRows& { return state.moveAll[settings->data - 1].front(); };
    const auto beyond = [&] {
        if (lead.autoTurn <= static_cast<int>(leaderRows().size()))
            return false;
        settings->status_fAA = PlayStatus::away; // The track has run out of keyframes.
        return true;
    };
    if (beyond())
        return;
    // The time is the running total, so this takes leading keyframes whose times add up to
    // nothing. The objects jump there without a tween.
    if (leaderRows()[lead.autoTurn - 1].t == 0ms) {
        placeAll(state, movedObjects(state, item, *settings), lead.autoTurn, *settings);
        ++lead.autoTurn;
        lead.autoCount = 0;
        ++lead.autoRepeat;
        lead.holdMove_fAA = true;
        return;
    }
    const auto duration = [&] {
        const auto& rows = leaderRows();
        // `moveT` replaces the length of the one keyframe it names. Otherwise the length is the
        // difference of two totals, for 200 and 500 it is 300 ms; the first keyframe uses its own
        // total.
        if (lead.autoTurn == settings->moveT.keyframe)
            return settings->moveT.t;
        return rows[lead.autoTurn - 1].t - (lead.autoTurn > 1 ? rows[lead.autoTurn - 2].t : 0ms);
    };
    if (lead.autoCount == 0 || lead.delayBeganT) {
        lead.gapT = {};
        lead.beganT = now;
        lead.delayBeganT = false;
    }
    // `gapT` is still what the previous tick measured. A keyframe of 300 ms goes on after a
    // measured 300 and is over after 310.
    if (duration() < lead.gapT) {
        if (state.pausedTime > 0ms)
            state.pausedTime = {};
        const auto& funcs = state.moveAllFuncs;
        const int track = settings->data;
        // In a counted play the function waits for the last pass; in an endless one it runs on
        // each.
        if ((lead.autoRepeat == settings->howRepeat || settings->howRepeat == 0) &&
            track <= static_cast<int>(funcs.size()) && lead.autoTurn <= static_cast<int>(funcs[track - 1].size())) {
            if (auto then = funcs[track - 1][lead.autoTurn - 1]) {
                then();
                // The function may have put a new segment on the leader, and the rest of this tick
                // goes by it. After a stream of 1 to 4 with a repeat of 5 to 8, `autoTurn` is 4,
                // below the new end, and steps on to 5.
                settings = &*lead.settings;
            }
        }
        if (lead.autoTurn >= settings->endAni) {
            // With a `howRepeat` of 2, the first pass ends with a count of 1 and goes round again,
            // and the second one stops here. A 0 never stops.
            if (settings->howRepeat != 0 && settings->howRepeat == lead.autoRepeat) {
                settings->status_fAA = PlayStatus::away;
                return;
            }
            // One before the start, because the increment below applies to both cases.
            lead.autoTurn = settings->startAni - 1;
        }
        ++lead.autoTurn;
        lead.autoCount = 0;
        lead.beganT = now;
        lead.gapT = {};
    }
    // Asked again, since the step above may have gone past the last row that the code below reads.
    if (beyond())
        return;
    // A count of 1 marks the first tick of a keyframe, on which `beginKeyframe` has to run for
    // each object.
    ++lead.autoCount;
    // Time spent in a pause is taken off: begun at 1000, paused for 200 and now at 1500 gives 300
    // ms.
    lead.gapT = now - (lead.beganT + state.pausedTime);
    const Milliseconds length = duration();
    // A keyframe that does not last shows its end and ends on the next tick; the guard would hold it there for ever.
    if (length > 0ms && lead.gapT > length + 100ms) {
        lead.gapT = length;
        lead.beganT = now;
    }
    const EaseCode curve = easeOf(*settings, lead.autoTurn);
    // A keyframe whose running total is exactly 100 ms is not tweened: the objects stand on its
    // row from its first tick. It is the total that counts, so lengths of 40 and 60 ms make the
    // second keyframe such a one.
    const bool held = leaderRows()[lead.autoTurn - 1].t == 100ms;
    // Collected only now, because a function called above may have changed the track or its gaps.
    const auto moved = movedObjects(state, item, *settings);
    for (size_t j = 0; j < moved.size(); ++j) {
        const Moved& one = moved[j];
        if (lead.autoTurn > static_cast<int>(one.rows.size()))
            continue;
        const KeyframeRow& row = one.rows[lead.autoTurn - 1];
        if (lead.autoCount == 1)
            beginKeyframe(state, lead, one, j, row, *settings);
        if (held) {
            place(one.object, standing(state, one.object, row, *settings));
            continue;
        }
        const auto& motion = *one.object.attached<TimelineMotion>();
        // With a start of 0 and a change of 1 the curve yields the share of the way done, which
        // then serves all six values.
        const double done = chaseMove(
            curve,
            {.t = static_cast<double>(lead.gapT.count()), .b = 0, .c = 1, .d = static_cast<double>(length.count())});
        Values values;
        for (size_t k = 0; k < values.size(); ++k)
            values[k] = static_cast<float>(motion.start[k] + motion.destin[k] * done);
        place(one.object, values);
    }
}

// Plays keyframes `first` to `last` on an item. In offset mode the curves come from the item's own
// keyframes and `easing` is ignored; otherwise all run on `oba`, or by the given list. Returns
// false, with a log line, for what cannot be played.
bool getMove(TimelineState& state, int item, int first, int last, std::optional<TrackGaps> gaps,
             std::optional<std::vector<KeyframeEase>> easing) {
    if (item < 1 || item > static_cast<int>(state.aniItems_aff.size()) || state.aniItems_aff[item - 1].empty() ||
        !state.aniItems_aff[item - 1].front()) {
        logOf(state)("the timeline has no item {}", item);
        return false;
    }
    auto& lead = state.aniItems_aff[item - 1].front()->attach<TimelineLeader>();
    const TrackGaps track = gaps.value_or(TrackGaps{.data = item});
    std::vector<KeyframeEase> eases;
    if (state.addXY) {
        eases = entriesOf(lead.easingSet);
    } else {
        // The list is filled without gaps from 1, since `easeOf` looks entries up by position.
        // With only keyframe 4 given and a `last` of 5, the result is `l` for 1 to 3, the given
        // curve for 4 and `l` for 5.
        for (int n = 1; n <= last; ++n) {
            std::optional<EaseCode> e = EaseCode::oba;
            if (easing) {
                const auto found = std::ranges::find(*easing, n, &KeyframeEase::keyframe);
                e = found != easing->end() ? found->e : EaseCode::l;
            }
            eases.push_back({n, e});
        }
    }
    return valueGet(state, item,
                    {.startAni = first,
                     .endAni = last,
                     .howRepeat = track.howRepeat,
                     .delay = lead.delayAdd.value_or(10ms),
                     .gapsI = track.gapsI,
                     .gapsX = track.gapsX,
                     .gapsY = track.gapsY,
                     .data = track.data,
                     .moveT = {0, 500ms},
                     .ease = std::move(eases)});
}

void getMoveAuto(TimelineState& state) {
    for (size_t k = 0; k < state.aniItems_aff.size(); ++k) {
        const int item = static_cast<int>(k) + 1;
        if (state.aniItems_aff[k].empty() || !state.aniItems_aff[k].front())
            continue;
        const auto& lead = state.aniItems_aff[k].front()->attach<TimelineLeader>();
        // A stream with no end plays its one keyframe; an item without a stream plays only
        // keyframe 1.
        if (lead.stream_s)
            getMove(state, item, *lead.stream_s, lead.stream_e.value_or(*lead.stream_s), std::nullopt, std::nullopt);
        else
            getMove(state, item, 1, 1);
    }
}

// Asks for a placing without a tween: the next tick puts the objects on row 1, shifted by the
// gaps, and leaves them there. It takes the place of whatever the item was playing.
void putItems(TimelineState& state, const std::optional<std::vector<TrackGaps>>& list) {
    const auto placement = [](const TrackGaps& gaps) {
        return PlaySettings{.resetPosi = true,
                            .gapsI = gaps.gapsI,
                            .gapsX = gaps.gapsX,
                            .gapsY = gaps.gapsY,
                            .data = gaps.data,
                            .moveT = {1, 10ms},
                            .ease = std::vector<KeyframeEase>{{1, EaseCode::l}}};
    };
    if (list) {
        // Entry m goes to item m + 1 and its `data` picks the track; entries beyond the last item
        // are ignored.
        for (size_t m = 0; m < list->size() && m < state.aniItems_aff.size(); ++m)
            valueGet(state, static_cast<int>(m) + 1, placement((*list)[m]));
        return;
    }
    for (int item : state.thisUpdate)
        valueGet(state, item, placement({.data = item}));
}

// All numbers count from 1, and one out of range changes nothing. A sound of 0 silences the
// keyframe. It has to follow `moveAllMaker`, which builds the rows anew.
void pickSound(MoveAll& rows, int track, int object, int keyframe, int sound) {
    if (track >= 1 && track <= static_cast<int>(rows.size()) && object >= 1 &&
        object <= static_cast<int>(rows[track - 1].size()) && keyframe >= 1 &&
        keyframe <= static_cast<int>(rows[track - 1][object - 1].size()))
        rows[track - 1][object - 1][keyframe - 1].s = sound;
}

// Starts the named sequence on every item that has it; the others go on with what they are doing.
void handOverMainAniGo(const TimelineState& state, std::string_view name) {
    for (size_t k = 0; k < state.aniItems_aff.size(); ++k) {
        if (state.aniItems_aff[k].empty() || !state.aniItems_aff[k].front())
            continue;
        const auto& lead = state.aniItems_aff[k].front()->attach<TimelineLeader>();
        const auto found = std::ranges::find(lead.anis, name, &TimelineLeader::Sequence::name);
        if (found == lead.anis.end())
            continue;
        // Empty when the name was opened but its closing keyframe is absent or carries no
        // `anisMore`.
        if (found->go)
            found->go();
        else
            logOf(state)("item {} has a sequence {} but nothing closes it with a play", k + 1, name);
    }
}

// Pairs objects and markers by position and ignores what is left over. Unlike `centre`, it leaves
// the markers visible.
void findCenter(const std::vector<Ref<>>& objects, const std::vector<Ref<>>& markers) {
    for (size_t k = 0; k < objects.size() && k < markers.size(); ++k)
        if (objects[k] && markers[k])
            anchorOn(*objects[k], *markers[k]);
}

void findCenterGroup(Group& group, const Ref<>& object, const Ref<>& marker) {
    if (!object || !marker)
        return;
    group.insert(object);
    farPoints(group, marker);
    group.insert(marker);
    marker->isVisible = false;
    group.anchorChildren = true;
    group.anchorX = group.anchorY = 0.5f;
}

std::vector<Ref<Group>> groupsMake(Group& parent, const TimelineState& state) {
    std::vector<Ref<Group>> groups;
    for (const LayerSpec& layer : state.groups) {
        // Made and returned even for a layer without a centre, so the result has the same order
        // and length as `state.groups`.
        const Ref<Group> group = named(layer.name, parent.add<Group>());
        groups.push_back(group);
        for (const Ref<>& member : layer.members)
            if (member)
                group->insert(member);
        if (!layer.center)
            continue;
        // Read before the centre goes into the group, because the group is moved to this place at
        // the end.
        const Point at = layer.center->position();
        // With members the centre is only a marker and is hidden; without any it is the layer's
        // whole content and stays visible.
        const bool hidden = !layer.members.empty();
        farPoints(*group, layer.center, hidden);
        group->insert(layer.center);
        if (hidden)
            layer.center->isVisible = false;
        group->anchorChildren = true;
        group->anchorX = group->anchorY = 0.5f;
        group->moveTo(at);
    }
    return groups;
}

} // namespace tolvank::FlashAniAuto
