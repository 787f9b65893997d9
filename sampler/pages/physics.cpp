// Balls that fall about as the gravity changes every second, inside walls, and balloons that a steady push keeps
// above the dashed line. A finger drags any of them.
#include "engine/display/rect.h"
#include "sampler/pages/pages.h"

namespace sampler {

PhysicsPage::PhysicsPage(Page& shown, PageItems&)
    : SamplerScreen(shown, "Physics", "Drag a ball; the gravity changes every second") {
    physics_.makeWalls(*g_items);
    const Color colours[] = {Color::hex(0xe2683f), Color::hex(0x3f97b5), Color::hex(0xe8a13a)};
    std::vector<Ref<>> balls;
    for (int i = 0; i < 6; ++i)
        balls.push_back(
            named(fmt::format("ball_{}", i + 1),
                  g_items->add<Circle>(Point{200 + 160 * static_cast<float>(i), 300}, 50.f, colours[i % 3])));
    physics_.makePhysicsItems(balls);
    physics_.changeGravity();

    for (float x = 80; x < W; x += 60)
        g_items->add<Rect>(Frame{x, 520, 30, 3}, Color::hex(0xc9b48f));
    std::vector<Ref<>> balloons;
    for (int i = 0; i < 3; ++i)
        balloons.push_back(
            named(fmt::format("balloon_{}", i + 1),
                  g_items->add<Circle>(Point{480 + 160 * static_cast<float>(i), 650}, 35.f, Color::hex(0xd85c8a))));
    for (const auto& balloon : balloons)
        physics_.makePhysicsItem(balloon);
    physics_.pushBalloon(balloons, 480, 40);

    for (const auto& body : balls)
        body->onTouch([this](const TouchEvent& event) { return physics_.dragBody(event); });
    for (const auto& body : balloons)
        body->onTouch([this](const TouchEvent& event) { return physics_.dragBody(event, {.center = true}); });
}

} // namespace sampler
