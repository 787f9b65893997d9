// The timeline keyframe player: groups of objects animated from keyframes that a page writes, played segment by
// segment on one 10 ms tick per timeline.
//
// A page describes each animated item as its objects, the first being the leader, each with its keyframes. Keys
// mark the segments: the stream plays once at the start, the repeat loop follows it for ever, and a tap on the item
// plays its touch segment once before the loop resumes.
//
//     auto timeline = std::make_shared<TimelineState>(TimelineState{.name = "meadow", .addXY = true});
//     FlashAniAuto::moveAllMaker(*timeline, {{.objects = {{.object = bee, .keyframes = {
//         {.t = 0ms, .key = SegmentKey::stream},
//         {.t = 600ms, .x = 120, .e = EaseCode::oq},
//         {.t = 1200ms, .y = -40, .key = SegmentKey::repeat},
//         {.t = 1800ms, .y = 0},
//         {.t = 2200ms, .r = 30, .s = 2, .key = SegmentKey::touch},
//         {.t = 2600ms, .r = 0},
//     }}}}});
//     timeline->moveAllFuncs = FlashAniAuto::moveAllFuncsMaker(*timeline);
//     FlashAniAuto::update(context, timeline);
//     FlashAniAuto::getMoveAuto(*timeline);
//
// Times are running totals from the track's start, as keyframe `t`s add up. The tick lives in the context's timer
// stash, so it ends when the page hides; the timeline state lives as long as the tick.
#pragma once

#include "engine/display/display_object.h"
#include "tolvankBase/motion/keyframeRow.h"
#include "tolvankBase/motion/moveCals.h"
#include "tolvankBase/services/commonFuncs.h"
#include "tolvankBase/services/design.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tolvank {

struct SharedContext;

/// A keyframe's part in the item's segments.
enum class SegmentKey {
    stream,    ///< The stream segment begins here.
    stream_e,  ///< The stream segment ends here (without a repeat segment after it).
    repeat,    ///< The repeat loop begins here, and the stream ends on the keyframe before.
    repeat_e,  ///< The repeat loop ends here.
    touch,     ///< The touch segment begins here and lasts to the object's last keyframe; the loop ends before it.
    touch_s_l, ///< A second tap segment, on a tap on the leader itself, begins here...
    touch_e_l, ///< ...and ends here.
};

/// How a named sequence plays when the page calls it by name.
struct SequencePlay {
    int r = 1; ///< Passes; 0 for ever.
    Milliseconds d = 10ms;
};

/// One keyframe of one object. What is left out holds its default: 0 for positions and turn, 1 for scales and alpha;
/// objects after the leader take the leader's x and y of the same keyframe.
struct Keyframe {
    std::optional<Milliseconds> t; ///< From the object's previous keyframe. Left out, the keyframe applies at once.
    std::optional<float> x, y;     ///< Offsets from the first position, or absolute, as the timeline's `addXY` says.
    std::optional<float> r;        ///< Degrees.
    std::optional<float> xS, yS, a;
    int s = 0;                      ///< A sound for the page's `makeSound` as the keyframe starts.
    std::optional<std::string> ani; ///< A sequence for the page's `makeAni` as the keyframe starts.
    std::optional<EaseCode> e;      ///< The curve into this keyframe; only the leader's count. `io` when left out.
    std::optional<SegmentKey> key;
    std::optional<Milliseconds> delayAdd; ///< The start delay of the segments that `getMove` starts for this item.
    /// A named sequence that opens or closes here: it plays from one keyframe of that name to the next.
    std::optional<std::string> anis;
    std::optional<SequencePlay> anisMore; ///< How the sequence that closes here plays; without it, it has no play.
    bool sameSE = false;                  ///< The named sequence is this keyframe alone.
};

struct TimelineObject {
    Ref<> object;
    /// Set on every object of an item or on none: the point about which it turns and scales. An empty marker centres
    /// the anchor; a marker is hidden.
    std::optional<Ref<>> center;
    std::vector<Keyframe> keyframes;
};

struct TimelineItem {
    std::vector<TimelineObject> objects; ///< The first is the leader, whose times pace every object.
    Ref<> touchThis;                     ///< Whose tap starts the touch segment; the leader when empty.
};

enum class PlayStatus { away, play };

/// A replaced duration: keyframe `keyframe` lasts `t`.
struct KeyframeTime {
    int keyframe = 0;
    Milliseconds t{};
};

/// The curve of keyframe `keyframe`.
struct KeyframeEase {
    int keyframe = 1;
    std::optional<EaseCode> e; ///< Empty: `io`.
};

/// How a segment starts. `valueGet` hands it to a leader, and the next tick takes it.
struct PlaySettings {
    bool resetPosi = false; ///< The next tick places the objects on keyframe 1 and leaves them idle.
    PlayStatus status_fAA = PlayStatus::play;
    int startAni = 1; ///< The segment's first keyframe; 0 follows `followValues`, -1 places the objects on keyframe 1.
    int endAni = 1;
    int howRepeat = 1; ///< Passes; 0 for ever.
    Milliseconds delay = 10ms;
    int gapsI = 0; ///< How many of the track's last objects stand still.
    float gapsX = 0, gapsY = 0;
    int data = 1; ///< The track whose rows are played, from 1; it may be another item's.
    KeyframeTime moveT{0, 500ms};
    /// None: every keyframe `io`. Past its end, `l`.
    std::optional<std::vector<KeyframeEase>> ease;
};

/// Where follow mode (`startAni` 0) moves the leader: a `speed` share of the way on every tick.
struct FollowValues {
    std::optional<float> x, y, r, xs, ys, a;
    float speed = 0;
};

/// The played track and its gaps, for `getMove`.
struct TrackGaps {
    int data = 1;
    int gapsI = 0;
    float gapsX = 0, gapsY = 0;
    int howRepeat = 1;
};

/// A page's timeline, from the conversion on.
struct TimelineState {
    std::string name;              ///< Names the tick; one per page.
    bool addXY = true;             ///< True: keyframe x and y are offsets from each object's first position.
    std::vector<std::string> anis; ///< The named sequences that the keyframes may open and close.
    std::function<void(int sound)> makeSound;
    std::function<void(const Ref<>& object, const std::string& sequence)> makeAni;

    std::vector<std::vector<Ref<>>> aniItems_aff; ///< Per item, its objects.
    MoveAll moveAll;
    /// Per track, per keyframe of its leader: what runs as that keyframe ends (empty for nothing).
    std::vector<std::vector<std::function<void()>>> moveAllFuncs;
    Milliseconds pausedTime{};
    std::vector<int> thisUpdate;
    std::vector<LayerSpec> groups; ///< The page's layers, which `groupsMake` builds.
};

/// What the conversion and the player keep on an item's leader.
struct TimelineLeader {
    std::vector<std::optional<EaseCode>> easingSet; ///< Per keyframe from 1 at index 0.
    std::optional<int> stream_s, stream_e, repeat_s, repeat_e, touch_s, touch_e, touch_s_l, touch_e_l;
    std::optional<Milliseconds> delayAdd;
    struct Sequence {
        std::string name;
        std::optional<int> s, e;
        std::function<void()> go; ///< Empty: it has no play.
    };
    std::vector<Sequence> anis;
    Ref<> touchThis;
    std::function<void()> addFuncs; ///< Set by the page: runs when the touch segment ends.
    bool repeatFuncDone = false, touchFuncDone = false;
    int item = 1;

    std::optional<PlaySettings> settings; ///< None until a segment has been handed over.
    bool started = false;
    int autoTurn = 1, autoCount = 0, autoRepeat = 0, beforeTurn = 1;
    Milliseconds beganT{}, gapT{}, delayStartTime{};
    bool delayCheck = false; ///< True from the segment's first tick.
    bool delayBeganT = false;
    bool holdMove_fAA = false;
    std::optional<FollowValues> followValues;
};

/// What the player keeps on every object it moves.
struct TimelineMotion {
    float firstX = 0, firstY = 0;
    std::array<float, 6> start{}, destin{}; ///< x, y, rotation, xScale, yScale, alpha.
    bool aniChanged = false;
    std::function<void()> resetting; ///< Set by the page: runs as each of the object's keyframes starts.
};

namespace FlashAniAuto {

/// Converts the page's items into the state's rows and items, and marks their leaders. Refused, with a log line, for
/// an item without objects or an object with fewer keyframes than its leader.
bool moveAllMaker(TimelineState& state, const std::vector<TimelineItem>& source);
/// The functions that chain the segments, and the tap listeners that start the touch segments. Made once per leader.
std::vector<std::vector<std::function<void()>>> moveAllFuncsMaker(const TimelineState& state);
/// Hands a segment to the item's leader. Refused, with a log line, for an item or track that does not exist or a
/// segment that reaches past its track.
bool valueGet(const TimelineState& state, int item, const PlaySettings& settings);

/// Starts the tick: the first `count` items (all when left out) once now and every 10 ms.
void update(SharedContext& context, const std::shared_ptr<TimelineState>& state, std::optional<int> count = {});
/// One tick of one item.
void makeMove(TimelineState& state, int item, Milliseconds now);
bool getMove(TimelineState& state, int item, int first, int last, std::optional<TrackGaps> gaps = {},
             std::optional<std::vector<KeyframeEase>> easing = {});
/// Every item's stream segment, or keyframe 1 for an item without one.
void getMoveAuto(TimelineState& state);
/// Places the items on their first keyframes: with a list, item m plays track `data` with its gaps.
void putItems(TimelineState& state, const std::optional<std::vector<TrackGaps>>& list = {});
/// Changes the sound of one keyframe, counted from 1.
void pickSound(MoveAll& rows, int track, int object, int keyframe, int sound);
/// Plays the named sequence of every item that has one.
void handOverMainAniGo(const TimelineState& state, std::string_view name);

/// Anchors each object on the marker at the same place in the list, so that it turns and scales about it. It moves
/// nothing, and the markers stay as they are.
void findCenter(const std::vector<Ref<>>& objects, const std::vector<Ref<>>& markers);
/// Puts the object into the group, then the marker's four far squares and the marker, all three hidden; the group
/// anchors on their joint bounds, so that once it stands at the marker's place it turns and scales about it.
void findCenterGroup(Group& group, const Ref<>& object, const Ref<>& marker);
/// Builds the state's layers on top of `parent`, the first lowest, each a group named after its layer. A layer with a
/// marker stands at the marker's place and turns about it, its members where they were; one without stays at the
/// origin. The marker and its squares are hidden as the members go in, so a layer without members shows them.
std::vector<Ref<Group>> groupsMake(Group& parent, const TimelineState& state);

} // namespace FlashAniAuto
} // namespace tolvank
