// The tween-and-force engine: each object on a page runs on a 10 ms tick of its own, either playing the steps of a
// tween table or springing toward targets that a finger or a widget keeps setting.
//
// A page hands the engine to its widgets; they put each object under it with `init`, start its tick with `follow`,
// and from then on move it only with `readyGo`, `changeValue` and `forceCont`:
//
//     auto table = std::make_shared<AniData>(AniData{
//         .aniStream = {{.name = "hop", .first = 1, .last = 2, .repeats = 2}},
//         .steps = {{.e = EaseCode::oq, .t = 300ms, .y = -80}, {.e = EaseCode::ob, .t = 500ms}},
//     });
//     engine.init(ball);
//     engine.follow(ball);
//     engine.readyGo(ball, table, "hop");
#pragma once

#include "engine/base/log.h"
#include "engine/display/display_object.h"
#include "engine/time/scheduler.h"
#include "tolvankBase/motion/moveCals.h"
#include "tolvankBase/services/design.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tolvank {

struct SharedContext;
class TimerStash;

/// One step of a tween table. What it leaves out goes to its rest value: the rest position (or the origin of the
/// parent for an object whose `addXY` is false), no turn, scale 1, alpha 1, corners in place.
struct AniStep {
    EaseCode e = EaseCode::l;
    Milliseconds t{}; ///< Must be more than 0: a table with a step of 0 is refused when it is started.
    float x = 0;      ///< An offset from the rest position, unless the object's `addXY` is false.
    float y = 0;
    float r = 0; ///< Degrees.
    float xs = 1;
    float ys = 1;
    float a = 1;
    /// The picture's four corner offsets (top-left, bottom-left, bottom-right, top-right), played only in corner mode.
    Quad corners{};
    int s = 0;                 ///< A sound number for the sound host when the step begins; 0 plays nothing.
    std::function<void()> ons; ///< When the step begins.
    std::function<void()> onm; ///< On every tick of the step.
    std::function<void()> one; ///< When it ends.
};

/// Plays steps `first` to `last` (counted from 1) in order, `repeats` times (0 for ever), after waiting `delay` once.
struct AniStream {
    std::string name;
    int first = 1;
    int last = 1;
    int repeats = 1;
    Milliseconds delay{};
};

/// A tween table. It is shared, never copied: every object that plays it reads the same steps, and `changeValue`
/// writes into it for all of them.
struct AniData {
    std::vector<AniStream> aniStream;
    std::vector<AniStep> steps; ///< Step n is `steps[n - 1]`.

    const AniStream* stream(std::string_view name) const;
};
using SharedAniData = std::shared_ptr<AniData>;

/// What a `changeValue` writes into one step of the table; what it leaves empty stays as it was.
struct StepPatch {
    int step = 1;
    std::optional<float> x, y, r, xs, ys, a;
    std::optional<EaseCode> e;
    std::optional<Milliseconds> t;
    std::optional<Quad> corners;
    std::optional<int> s;
    std::function<void()> ons, onm, one; ///< Written when set.
};

struct Change {
    SharedAniData aniData;
    std::string aniName;
    std::vector<StepPatch> toData;
    Milliseconds delay{};
};

/// Start values, as `init` and `reset` place an object. A position left out goes to the rest position (or to 0 for an
/// object whose `addXY` is false); turn, scales and alpha to 0, 1, 1, 1; the corners stay as they are.
struct StartValues {
    std::optional<bool> addXY; ///< Read by `init` only.
    std::optional<float> x, y, r, xs, ys, a;
    std::optional<Quad> corners;
};

struct InitOptions {
    /// A marker in the same group: the object turns and scales about it, and its position moves onto it while its
    /// picture stays in place. The object's anchor must be centred before.
    Ref<> center;
    std::optional<StartValues> set;
    bool center_g = false; ///< With `set`, the object is then put at (1000, 1000).
};

/// What `forceCont` takes its targets from when its options give none: a finger (position alone) or an object.
struct ForceEvent {
    float x = 0;
    float y = 0;
    std::optional<float> rotation, xScale, yScale, alpha;
};

struct ForceOptions {
    Milliseconds delay = 30ms; ///< The least time between two refreshes of the targets in use.
    float speed = 0.05f;       ///< The share of the remaining distance covered on each tick.
    std::optional<float> x, y, r, xs, ys, a;
};

enum class Status { away, play, force };
enum class PathWay { none, wayX, wayY };

/// Corner spring factors, in the order x1, y1, x2, y2, x3, y3, x4, y4.
using CornerFactors = std::array<float, 8>;

/// The six properties that force mode springs.
struct Pose {
    float x = 0, y = 0, r = 0, xs = 1, ys = 1, a = 1;
};

/// Whether force mode and `forceCont` leave a property alone.
struct Blocks {
    bool x = false, y = false, r = false, xs = false, ys = false, a = false;
};

/// What the engine keeps on each of its objects. `init` sets all of it again; a widget sets the bounds, the force
/// fields and the corner spring, and reads the rest.
struct Motion {
    Status status = Status::away;
    bool addXY = true;
    SharedAniData aniIn; ///< The default table: "appear", "disappear", "pop", "beganAni", "endedAni".
    float firstX = 0, firstY = 0;
    /// How far x and y may stray from the rest position, in play and in force mode; 0 leaves that side unbounded.
    float leftSpace = 0, rightSpace = 0, topSpace = 0, bottomSpace = 0;
    Milliseconds delay_force{};
    float speed_force = 0.05f;
    Pose force;        ///< The requested targets, `forceX` and the rest.
    Pose target_force; ///< The targets in use, copied from the requested ones at each refresh.
    Blocks block;
    bool moreXY = false; ///< Corner mode: the picture's corners are played and sprung too.
    float swipeSpeed = 0.3f;
    CornerFactors targetsFromLeft{}, targetsFromRight{}, targetsFromTop{}, targetsFromBottom{};
    float pathSpringX = 0, pathSpringY = 0;
    PathWay pathWay = PathWay::none;
    /// Called when a stream has played out.
    std::function<void()> resetPos;

    // Scroll-linked reveal: the hidden state and the values computed from the scroller.
    float hideX = 0, hideY = 0, hideA = 0, hideR = 0, hideXS = 1, hideYS = 1;
    float followDelay = 0, moreBox = 0, rootGap = 0;
    std::vector<Point> eachStep;
    std::optional<Pose> followed; ///< `followX` and the rest; none before the first `followGetData`.

    // Play mode, as the tick keeps it.
    SharedAniData moveData;
    int startAni = 1, endAni = 1, repeatAni = 1, repeatTurn = 1;
    Milliseconds delay{};
    int turn = 1;
    bool beganTHave = false;
    Milliseconds beganT{};
    Pose start, destin;
    Quad startCorners{}, destinCorners{};
    Milliseconds destinT{};
    EaseCode ease = EaseCode::l;
    std::function<void()> onStart, onMove, onEnd;
    bool onStartReady = false;
    bool onEndFinish = false;
    int ring = 0;
    bool delayCheck = false;
    Milliseconds delayCheckTime{};

    // Force mode.
    std::optional<bool> delayCheck_force; ///< None at first, then false when a refresh is due and true when done.
    Milliseconds delayCheckTime_force{};
    float pathSpring = 0;
    Quad smooth{}; ///< The corner targets of the spring.

    int generation = 0; ///< Counts the starts, so that a tick notices a callback that started something else.
};

/// Plays a sound by its number.
using SoundHost = std::function<void(int number)>;

/// The scrolling state that the host keeps for the step mode of the reveal.
struct ScrollState {
    float mainGap = 0; ///< 200 or more is a whole section.
    int nowCut = 0;    ///< The current section from 1; 0 or less for none.
};

/// How an object comes out of hiding as the page scrolls past it. Its position, turn, scales and alpha are those of
/// the hidden state, relative to where the page laid it out.
struct HideList {
    float hideX = 0, hideY = 0;
    float hideA = 1, hideR = 0, hideXS = 1, hideYS = 1;
    float delayGap = 0; ///< Travel before the reveal starts.
    float moreBox = 0;  ///< Travel offset of the content block that holds the object.
    float rootGap = 0;  ///< 0: the window follows from the object's own place; otherwise a start within the block.
    /// Offsets per section, from section 1: turns on the step mode.
    std::vector<Point> eachStep;
};

class FlashAniAutoTarget {
public:
    /// The ticks go into the context's timer stash, so they end when the page hides.
    explicit FlashAniAutoTarget(SharedContext& context);
    FlashAniAutoTarget(TimerStash& timerStash, const Scheduler& clock, const Log& log);

    /// Puts the engine's fields on the object, taking its position as the rest position; it stands idle.
    Motion& init(const Ref<>& object, const InitOptions& options = {});
    /// Starts the object's tick, stored under its name. Refused for an object without a name or with a name that
    /// already ticks. The sound host plays the steps' sounds.
    void follow(const Ref<>& object, SoundHost soundHost = {});
    /// Plays a stream from wherever the object stands; `delay` replaces the stream's own. Refused, with a log line,
    /// for an object that `init` has not seen, a stream that the table lacks or whose steps are not all there and
    /// longer than 0.
    void readyGo(const Ref<>& object, const SharedAniData& aniData, std::string_view stream,
                 std::optional<Milliseconds> delay = {});
    /// Writes the patches into the table, then plays the stream once, after the change's delay.
    void changeValue(const Ref<>& object, const Change& change);
    /// Places the object as `init` does with `set`, touching nothing else.
    void reset(const Ref<>& object, const StartValues& set);
    /// Sets the requested force targets, the refresh delay and the speed; it does not change the status.
    void forceCont(const Ref<>& object, const ForceEvent& event, const ForceOptions& options = {});
    void away() const;

    /// The reveal: stores the hidden state, puts the object in it and starts its tick.
    void followInit(const Ref<>& object, const HideList& hide, SoundHost soundHost = {});
    /// Computes where the object should be for the scroller's travel: how far the content has moved up from its rest
    /// position. The step mode reads the scrolling state. It moves nothing.
    void followGetData(float travel, const Ref<>& object, const ScrollState& scrolling = {});
    /// Springs the object toward the values computed last, 10 % of the way each tick.
    void followCont(const Ref<>& object);

    /// One tick of one object, as its timer runs it.
    void tick(const Ref<>& object, const SoundHost& sounds = {});

private:
    Motion* motionOf(const Ref<>& object, std::string_view operation) const;
    void playTick(DisplayObject& object, Motion& motion, const SoundHost& sounds);
    void forceTick(DisplayObject& object, Motion& motion) const;
    void applyBounds(DisplayObject& object, const Motion& motion) const;
    void place(DisplayObject& object, const Motion& motion, const StartValues& set) const;

    TimerStash& timerStash_;
    const Scheduler& clock_;
    const Log& log_;
    SharedAniData aniIn_;
};

/// The four hidden squares that keep a group's bounds centred on a marker, far off above, below, left and right of it.
struct FarPoints {
    Ref<> up, down, left, right;
};
/// Makes the four squares in the group, 10 x 10 and 2000 from the marker's place, and keeps them on the marker.
const FarPoints& farPoints(Group& group, const Ref<>& marker, bool hidden = true);

/// Sets the object's anchor on the marker, which it hides; it does not move the object. Both stand in one group, and
/// the object's anchor is centred before.
void findAnchor(const Ref<>& marker, DisplayObject& object);
/// Puts the marker into a new group, in its place, with four hidden far-off points around it, so that what is later
/// added to the group turns about the marker.
Ref<Group> findAnchor_g(const Ref<>& marker);

} // namespace tolvank
