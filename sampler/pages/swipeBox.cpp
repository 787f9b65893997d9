// Two boxes that a watcher resets together. Swipe the left box: the arm on that side slides out and pushes the ball
// to the other side; the same way again only knocks. Tap the right box to give it a ball: a little after both hold
// one, both are reset. The page draws the balls where the widget says they are.
#include "engine/display/image.h"
#include "sampler/pages/toys.h"
#include "tolvankBase/services/shared_context.h"

namespace sampler {

namespace {

Point sideOf(swipeBox::Ball ball) {
    switch (ball) {
    case swipeBox::Ball::right: return {125, 0};
    case swipeBox::Ball::left: return {-125, 0};
    case swipeBox::Ball::bottom: return {0, 125};
    case swipeBox::Ball::top: return {0, -125};
    case swipeBox::Ball::wait: break;
    }
    return {};
}

} // namespace

SwipeBoxPage::SwipeBoxPage(Page& shown, PageItems&)
    : SamplerScreen(shown, "Swipe box", "Swipe the left box any way; tap the right box to give it a ball") {
    const auto makeBox = [this](std::string_view name, Point at) {
        const auto image = [&](std::string_view what, std::string_view file, Size size, Point offset = {}) {
            return named(fmt::format("{}_{}", name, what),
                         g_items->add<Image>(File(fmt::format("imgAdd/games/{}.png", file)),
                                             Frame{at.x + offset.x, at.y + offset.y, size.width, size.height}));
        };
        swipeBox::Box box{
            .armLeft = image("armLeft", "arm_across", {250, 40}),
            .armDown = image("armDown", "arm_down", {40, 250}),
            .armRight = image("armRight", "arm_across", {250, 40}),
            .armUp = image("armUp", "arm_down", {40, 250}),
        };
        box.box =
            named(std::string(name), g_items->add<Image>(File("imgAdd/games/crate.png"), Frame{at.x, at.y, 160, 160}));
        box.hintRight = image("hintRight", "arrow_right", {64, 64}, {130, 0});
        box.hintUp = image("hintUp", "arrow_up", {64, 64}, {0, -130});
        box.hintLeft = image("hintLeft", "arrow_left", {64, 64}, {-130, 0});
        box.hintDown = image("hintDown", "arrow_down", {64, 64}, {0, 130});
        swipeBox::init(engine_, box, context.log);
        swipeBox::move(context, engine_, box);
        return box;
    };
    constexpr Point leftAt{420, 440};
    constexpr Point rightAt{860, 440};
    pair_->boxes = {makeBox(swipeBox::swipeName, leftAt), makeBox("box_right", rightAt)};
    swipeBox::compareAct(context, engine_, pair_);

    // The right box cannot bear the swiping name, so a tap gives it its ball.
    const Ref<> other = pair_->boxes[1].box;
    other->onTouch([this, other](const TouchEvent& event) {
        if (event.phase == TouchPhase::ended && other->attach<swipeBox::BoxState>().haveBall == swipeBox::Ball::wait) {
            other->attach<swipeBox::BoxState>().haveBall = swipeBox::Ball::top;
            context.sounds.click_sound();
        }
        return true;
    });

    // Each ball rolls to the side that its box records, through the engine's force mode.
    for (std::size_t i = 0; i < 2; ++i) {
        const swipeBox::Box& box = pair_->boxes[i];
        const Point home = i == 0 ? leftAt : rightAt;
        auto ball = named(fmt::format("ball_{}", i + 1),
                          g_items->add<Image>(File("imgAdd/games/ball.png"), Frame{home.x, home.y, 60, 60}));
        Motion& motion = engine_.init(ball, {.set = StartValues{.a = 0}});
        motion.status = Status::force;
        engine_.follow(ball);
        auto last = std::make_shared<swipeBox::Ball>(swipeBox::Ball::wait);
        timerStash.every(fmt::format("ballWatchID_{}", i + 1), 30ms, [this, ball, lid = box.box, home, last] {
            const swipeBox::Ball now = lid->attach<swipeBox::BoxState>().haveBall;
            if (now != *last && now != swipeBox::Ball::wait)
                context.sounds.good_sound();
            *last = now;
            const Point to = home + sideOf(now);
            engine_.forceCont(
                ball, {.x = to.x, .y = to.y},
                {.delay = 0ms, .speed = 0.15f, .x = to.x, .y = to.y, .a = now == swipeBox::Ball::wait ? 0.f : 1.f});
        });
    }
    label(*g_items, {W / 2, 720}, "Both boxes are reset half a second after both hold a ball", 22);
}

} // namespace sampler
