// A swipe toy: a box with four arms that are invisible at rest. While a finger drags across the box, a hint shows the
// way; on release the box shrinks and grows back, the arm on that side slides out, and the box records the opposite
// side as the one that now holds its ball. A second swipe the same way finds the arm already out, and it only knocks.
// A watcher resets a pair of boxes a little after both hold a ball. Everything moves through the tween-and-force
// engine; the widget draws no ball.
//
//     swipeBox::Box box{.box = lid, .armLeft = ..., .hintDown = ...};
//     swipeBox::init(engine, box);
//     swipeBox::move(context, engine, box);
#pragma once

#include "tolvankBase/motion/flashAniAutoTarget.h"

#include <array>
#include <memory>
#include <vector>

namespace tolvank::swipeBox {

/// Only a box of this name reacts to swipes; with any other it takes and releases the finger and does nothing.
inline constexpr std::string_view swipeName = "items_02_01";

/// The side that holds the ball: the side opposite the last accepted swipe, or none.
enum class Ball { wait, right, left, bottom, top };
std::string_view ballName(Ball ball);

/// The page's nine objects of one box, each at its place on the page. The box, the arms and the hints go under the
/// engine, so each needs a name of its own (the box itself `swipeName`).
struct Box {
    Ref<> box;                                   ///< The touch target, which shrinks and grows back at each swipe.
    Ref<> armLeft;                               ///< Slides out 209 to the left.
    Ref<> armDown;                               ///< 209 down.
    Ref<> armRight;                              ///< 209 to the right.
    Ref<> armUp;                                 ///< 209 up.
    Ref<> hintRight, hintUp, hintLeft, hintDown; ///< Shown while a finger drags that way.

    std::array<Ref<>, 5> moving() const { return {box, armLeft, armDown, armRight, armUp}; }
    std::array<Ref<>, 4> hints() const { return {hintRight, hintUp, hintLeft, hintDown}; }
};

/// What the widget keeps on the box object.
struct BoxState {
    Ball haveBall = Ball::wait;
};

/// Each of the five moving objects' own tween table: "hideAni", "returnAni", "moveAni", and for an arm "blockAni".
struct AniOut {
    SharedAniData aniOut;
};

/// Two boxes that the watcher resets together, and any further boxes that the reset also takes back.
struct Pair {
    std::vector<Box> boxes; ///< The first two are watched.
    int count = 0;          ///< Ticks since both held a ball.
    bool ready = false;     ///< Both the first two boxes hold a ball.
};

/// Records no ball, puts all nine objects under the engine and hides the hints. Refused with a log line for a box
/// with an object missing.
bool init(FlashAniAutoTarget& engine, const Box& box, const Log& log);

/// Builds the tables, starts the ticks of the box and its arms, puts them at rest and takes the box's touches. Once
/// per box and page visit, after `init`.
void move(SharedContext& context, FlashAniAutoTarget& engine, const Box& box);

/// Starts the pair's 10 ms watcher, "checkCardsID" of the page's timer stash: on the 51st tick after the first two
/// boxes both hold a ball, every box of the pair goes back to no ball and to rest.
void compareAct(SharedContext& context, FlashAniAutoTarget& engine, const std::shared_ptr<Pair>& pair);

} // namespace tolvank::swipeBox
