// A ball that hops through a stream of two steps three times, a button that patches the table it plays, and a card
// that a finger drags in force mode, leaning as it goes, and that springs home when it is let go.
#include "engine/display/rect.h"
#include "engine/display/text.h"
#include "sampler/pages/pages.h"
#include "tolvankBase/motion/touch_force.h"

namespace sampler {

TweenPage::TweenPage(Page& shown, PageItems&)
    : SamplerScreen(shown, "Tweens and force", "Hop plays a stream; Higher patches its first step; drag the card") {
    // The ball is captured by value in both button callbacks, which run long after this
    // constructor has returned.
    auto ball = named("ball", g_items->add<Circle>(Point{300, 560}, 40.f, Color::hex(0xe2683f)));
    g_items->add<Rect>(Frame{300, 605, 260, 10}, Color::hex(0xc9b48f), 5);
    auto count = label(*g_items, {300, 660}, "hops: 0");
    // Held by shared_ptr because the step callback that counts the hops outlives this constructor.
    auto hops = std::make_shared<int>(0);

    // The first play and both buttons share this one table: Higher changes the first step's y from
    // -160 to -260 in it, and Hop then plays the same object. Steps are numbered from 1, in first
    // and last as in the patch.
    const auto hop = std::make_shared<AniData>(AniData{
        .aniStream = {{.name = "hop", .first = 1, .last = 2, .repeats = 3}},
        .steps = {{.e = EaseCode::oq, .t = 350ms, .y = -160, .xs = 0.9f, .ys = 1.1f},
                  {.e = EaseCode::ob,
                   .t = 600ms,
                   .one = [count, hops] { count->text = fmt::format("hops: {}", ++*hops); }}},
    });
    engine_.init(ball);
    engine_.follow(ball);
    engine_.readyGo(ball, hop, "hop", 500ms);

    button(*g_items, {200, 200}, "Hop", [this, ball, hop] { engine_.readyGo(ball, hop, "hop"); });
    button(*g_items, {400, 200}, "Higher", [this, ball, hop] {
        engine_.changeValue(ball, {.aniData = hop, .aniName = "hop", .toData = {{.step = 1, .y = -260}}});
    });

    auto card = named("card", g_items->add<Rect>(Frame{880, 430, 260, 180}, Color::hex(0x5aa469), 18));
    label(*g_items, {880, 560}, "drag me", 22);
    Motion& motion = engine_.init(card);
    motion.moreXY = true;
    motion.leftSpace = motion.rightSpace = 260;
    motion.topSpace = motion.bottomSpace = 180;
    // The second table is the first with its signs turned, entry by entry; a change to one needs
    // the opposite change in the other to keep the lean symmetrical.
    motion.targetsFromLeft = {0, -6, 0, 6, 0, 6, 0, -6};
    motion.targetsFromRight = {0, 6, 0, -6, 0, -6, 0, 6};
    engine_.follow(card);
    engine_.readyGo(card, motion.aniIn, "appear");

    // The handlers follow one drag: the press marks the card away, a move marks it force and sends
    // it on, and the release plays its arrival again. They capture the card and fetch its Motion
    // at the event.
    touchForce(card, {
                         .forceBegan = [card](const TouchEvent&) { card->attach<Motion>().status = Status::away; },
                         .forceMove =
                             [this, card](const TouchEvent& event) {
                                 Motion& moving = card->attach<Motion>();
                                 const ForceTouch& touch = card->attach<ForceTouch>();
                                 const Point finger = fingerIn(event);
                                 moving.status = Status::force;
                                 moving.pathWay = PathWay::wayX;
                                 // What the card still has to travel sideways: with the finger at
                                 // 900, forceStartX at -20 and the card at 850, it is 30. The same
                                 // sum is the x target below, so the two must stay alike.
                                 moving.pathSpringX = finger.x + touch.forceStartX - card->x;
                                 engine_.forceCont(card, {.x = finger.x, .y = finger.y},
                                                   {.delay = 0ms,
                                                    .speed = 0.25f,
                                                    .x = finger.x + touch.forceStartX,
                                                    .y = finger.y + touch.forceStartY,
                                                    .r = 0,
                                                    .xs = 1.05f,
                                                    .ys = 1.05f,
                                                    .a = 1});
                             },
                         .forceEnd =
                             [this, card](const TouchEvent&) {
                                 Motion& moving = card->attach<Motion>();
                                 // The sideways path is switched off before the card plays aniIn,
                                 // the animation it also appeared with.
                                 moving.pathWay = PathWay::none;
                                 engine_.readyGo(card, moving.aniIn, "endedAni");
                             },
                     });
}

} // namespace sampler
