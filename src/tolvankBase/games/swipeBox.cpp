/*
 * Turns a drag across a box into tweens of the box and its arms, and remembers on the box object
 * which side the last swipe left the ball on. `init` attaches that state and puts the nine objects
 * under the engine, so it has to come before `move`. The touch handlers reduce a drag to one of
 * four fixed `Way` records, from which they read the hint, the arm and the side. `compareAct` does
 * not look at touches: it polls the same state on a timer and sets the boxes back.
 */
#include "tolvankBase/games/swipeBox.h"

#include "tolvankBase/motion/touch_force.h"
#include "tolvankBase/services/shared_context.h"

#include <algorithm>

namespace tolvank::swipeBox {

namespace {

// Streams name their steps by number from 1: "moveAni" runs steps 3 and 4, down to half size in
// 500 ms and back in another 500 ms.
SharedAniData boxTable() {
    return std::make_shared<AniData>(AniData{
        .aniStream = {{.name = "hideAni", .first = 1, .last = 1},
                      {.name = "returnAni", .first = 2, .last = 2},
                      {.name = "moveAni", .first = 3, .last = 4}},
        .steps = {{.e = EaseCode::oba, .t = 10ms, .a = 0},
                  {.e = EaseCode::oba, .t = 300ms},
                  {.e = EaseCode::oba, .t = 500ms, .xs = 0.5f, .ys = 0.5f},
                  {.e = EaseCode::oba, .t = 500ms}},
    });
}

// An arm slides along one axis: `out` is its offset when out, `knock` where it springs back to.
SharedAniData armTable(Point out, Point knock) {
    // A knock is steps 4 and 5: back to `knock` in 200 ms, then out again in 300 ms. Steps 1 and 2
    // both end at alpha 0, so an arm at rest cannot be seen.
    return std::make_shared<AniData>(AniData{
        .aniStream = {{.name = "hideAni", .first = 1, .last = 1},
                      {.name = "returnAni", .first = 2, .last = 2},
                      {.name = "moveAni", .first = 3, .last = 3, .delay = 100ms},
                      {.name = "blockAni", .first = 4, .last = 5}},
        .steps = {{.e = EaseCode::oba, .t = 10ms, .a = 0},
                  {.e = EaseCode::oba, .t = 300ms, .a = 0},
                  {.e = EaseCode::oba, .t = 500ms, .x = out.x, .y = out.y},
                  {.e = EaseCode::oq, .t = 200ms, .x = knock.x, .y = knock.y},
                  {.e = EaseCode::ob, .t = 300ms, .x = out.x, .y = out.y}},
    });
}

void play(FlashAniAutoTarget& engine, const Ref<>& object, std::string_view stream) {
    if (object)
        engine.readyGo(object, object->attach<AniOut>().aniOut, stream);
}

// One way of swiping: the hint that shows while dragging, the arm, the side that then holds the ball, the log line.
struct Way {
    // Pointers to members instead of objects, so the four records below are constants that serve
    // whichever box is at hand.
    Ref<> Box::*hint;
    Ref<> Box::*arm;
    Ball side;
    std::string_view line;
};

// Arm and side are opposites: a swipe to the left sends out the left arm and leaves the ball on
// the right.
constexpr Way leftward{&Box::hintLeft, &Box::armLeft, Ball::right, "gapx 1"};
constexpr Way rightward{&Box::hintRight, &Box::armRight, Ball::left, "gapx 2"};
constexpr Way upward{&Box::hintUp, &Box::armUp, Ball::bottom, "gapy 1"};
constexpr Way downward{&Box::hintDown, &Box::armDown, Ball::top, "gapy 2"};

// The way of a travel from the start: none when it has not moved (or moved only sideways by nothing).
const Way* wayOf(Point start, Point now) {
    // Start minus now, so a positive value means left or up. From (300, 200) to (180, 230) dx is
    // 120 and dy is -30, and the larger size picks leftward.
    const float dx = start.x - now.x;
    const float dy = start.y - now.y;
    if (std::abs(dx) > std::abs(dy))
        return dx > 0 ? &leftward : &rightward;
    // Reached only when dx is no larger than dy in size, so a dy of 0 means that the finger is
    // back at its start. An exact diagonal goes to the vertical ways.
    if (dy == 0)
        return nullptr;
    return dy > 0 ? &upward : &downward;
}

void hideHints(const Box& box) {
    for (const Ref<>& hint : box.hints())
        if (hint)
            hint->alpha = 0;
}

} // namespace

std::string_view ballName(Ball ball) {
    switch (ball) {
    case Ball::wait: return "wait";
    case Ball::right: return "right";
    case Ball::left: return "left";
    case Ball::bottom: return "bottom";
    case Ball::top: return "top";
    }
    return "";
}

bool init(FlashAniAutoTarget& engine, const Box& box, const Log& log) {
    const auto moving = box.moving();
    const auto hints = box.hints();
    // Checked before anything is attached, so a refused box is left as it was.
    if (std::ranges::any_of(moving, [](const Ref<>& item) { return !item; }) ||
        std::ranges::any_of(hints, [](const Ref<>& item) { return !item; })) {
        log("swipeBox : a box needs all nine of its objects");
        return false;
    }
    // A second `init` forgets a ball that the box held.
    box.box->attach<BoxState>() = {};
    for (const Ref<>& item : moving)
        engine.init(item);
    for (const Ref<>& hint : hints) {
        engine.init(hint);
        hint->alpha = 0;
    }
    return true;
}

void move(SharedContext& context, FlashAniAutoTarget& engine, const Box& box) {
    if (!box.box || !box.box->attached<Motion>()) {
        context.log("swipeBox : move before init");
        return;
    }
    box.box->attach<AniOut>().aniOut = boxTable();
    const std::array<std::pair<Ref<>, Point>, 4> arms{
        {{box.armLeft, {-1, 0}}, {box.armDown, {0, 1}}, {box.armRight, {1, 0}}, {box.armUp, {0, -1}}}};
    // The left arm's direction (-1, 0) gives an out position of (-209, 0) and a knock to (-159,
    // 0), 50 short of it.
    for (const auto& [arm, way] : arms)
        arm->attach<AniOut>().aniOut = armTable(way * 209.f, way * 159.f);
    for (const Ref<>& item : box.moving())
        engine.follow(item);
    play(engine, box.box, "returnAni");
    for (const auto& [arm, way] : arms)
        play(engine, arm, "hideAni");

    // Read once here, so a later change of the object's name does not switch swiping on or off.
    const bool swipes = box.box->name == swipeName;
    touchForce(box.box, {
                            .forceMove =
                                [box, swipes](const TouchEvent& event) {
                                    if (!swipes)
                                        return;
                                    const Way* way = wayOf(event.start, event.position);
                                    if (!way)
                                        return;
                                    const Ball ball = box.box->attach<BoxState>().haveBall;
                                    // All four go dark first, since a finger that changes its way
                                    // in mid-drag would otherwise leave the earlier hint lit.
                                    for (const Ref<>& hint : box.hints())
                                        hint->alpha = 0;
                                    // No hint when the ball is already on that way's side, because
                                    // such a swipe would only knock.
                                    if (ball != way->side)
                                        (box.*(way->hint))->alpha = 1;
                                },
                            .forceEnd =
                                [&context, &engine, box, swipes](const TouchEvent& event) {
                                    if (!swipes)
                                        return;
                                    if (const Way* way = wayOf(event.start, event.position)) {
                                        BoxState& state = box.box->attach<BoxState>();
                                        play(engine, box.box, "moveAni");
                                        const Ref<>& arm = box.*(way->arm);
                                        // From `wait`, a swipe to the left finds no ball on the
                                        // right, plays "moveAni" and records `right`; the next one
                                        // to the left finds it there and plays "blockAni".
                                        if (state.haveBall == way->side) {
                                            play(engine, arm, "blockAni");
                                        } else {
                                            play(engine, arm, "moveAni");
                                            state.haveBall = way->side;
                                        }
                                        for (const Ref<>& other : {box.armLeft, box.armDown, box.armRight, box.armUp})
                                            if (other != arm)
                                                play(engine, other, "returnAni");
                                        context.log("{}", way->line);
                                    }
                                    // Outside the test above, so a release back at the start
                                    // clears the hint too.
                                    hideHints(box);
                                },
                        });
}

void compareAct(SharedContext& context, FlashAniAutoTarget& engine, const std::shared_ptr<Pair>& pair) {
    if (!pair || pair->boxes.size() < 2) {
        context.log("swipeBox : a pair needs two boxes");
        return;
    }
    // The timer's copy of the shared pointer keeps the pair alive as long as the watcher.
    context.timerStash.every("checkCardsID", 10ms, [&engine, pair] {
        const auto holds = [](const Box& box) { return box.box && box.box->attach<BoxState>().haveBall != Ball::wait; };
        // The flag stays set until the reset. The tick that sets it already counts 1, so at one
        // count per 10 ms tick the reset comes at 51, roughly half a second later.
        if (holds(pair->boxes[0]) && holds(pair->boxes[1]))
            pair->ready = true;
        if (pair->ready)
            ++pair->count;
        if (pair->count <= 50)
            return;
        for (const Box& box : pair->boxes) {
            if (box.box)
                box.box->attach<BoxState>().haveBall = Ball::wait;
            for (const Ref<>& item : box.moving())
                play(engine, item, "returnAni");
        }
        // A `ready` left set would go on counting and send the boxes back again 51 ticks later.
        pair->ready = false;
        pair->count = 0;
    });
}

} // namespace tolvank::swipeBox
