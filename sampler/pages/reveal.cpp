// A column of cards that a finger scrolls; each card comes out of hiding as it travels into view, and fades again
// once it has gone 300 past.
#include "engine/display/rect.h"
#include "engine/display/text.h"
#include "sampler/pages/pages.h"
#include "tolvankBase/motion/touch_force.h"

namespace sampler {

RevealPage::RevealPage(Page& shown, PageItems&)
    : SamplerScreen(shown, "Scroll-linked reveal", "Drag the column up and down") {
    // The column scrolls inside the paper, which clips it; its block starts 430 below the top of the screen.
    constexpr Frame paper{W / 2, 430, W - 60, H - 120};
    auto window = g_items->add<Container>(paper);
    auto column = named("column", window->add<Group>());
    auto scroller = std::make_shared<float>(0); // How far the column has moved up.
    std::vector<Ref<>> cards;
    const Color colours[] = {Color::hex(0xe2683f), Color::hex(0x3f97b5), Color::hex(0x5aa469), Color::hex(0xe8a13a)};
    for (int i = 0; i < 8; ++i) {
        const float y = 500 - paper.y + 260 * static_cast<float>(i);
        auto card = named(fmt::format("card_{}", i + 1), column->add<Rect>(Frame{0, y, 520, 200}, colours[i % 4], 24));
        const bool fromLeft = i % 2 == 0;
        engine_.followInit(card, {.hideX = fromLeft ? -300.f : 300.f,
                                  .hideY = 120,
                                  .hideA = 0,
                                  .hideR = fromLeft ? -20.f : 20.f,
                                  .hideXS = 0.6f,
                                  .hideYS = 0.6f,
                                  .moreBox = paper.y});
        cards.push_back(card);
    }
    // Something must stand in the column's lowest place, so that a drag anywhere moves it.
    auto pad = named("scroll_pad", g_items->add<Rect>(Frame{W / 2, H / 2 + 30, W - 60, H - 120}, Color::hex(0)));
    pad->alpha = 0;
    pad->isHitTestable = true;
    pad->toBack();
    const auto update = [this, column, scroller, cards] {
        for (const auto& card : cards) {
            engine_.followGetData(*scroller, card);
            engine_.followCont(card);
        }
    };
    update();
    auto grabbed = std::make_shared<float>(0);
    pad->onTouch([column, scroller, grabbed, update](const TouchEvent& event) {
        if (event.phase == TouchPhase::began)
            *grabbed = *scroller;
        constexpr float longest = 1900;
        *scroller = std::clamp(*grabbed - event.travel().y, 0.f, longest);
        column->y = -*scroller;
        update();
        return true;
    });
}

} // namespace sampler
