// Each curve of the kit, drawn from `chaseMove`, with a ball that the engine eases along it and back for ever.
#include "engine/display/rect.h"
#include "sampler/pages/pages.h"

namespace sampler {

EasingPage::EasingPage(Page& shown, PageItems&)
    : SamplerScreen(shown, "Easing curves", "Every ball runs its curve there and back, for ever") {
    constexpr Size cell{236, 160};
    constexpr Size plot{150, 80};
    for (const auto& [code, ease] : easeCodes) {
        const int place = static_cast<int>(ease) - 1;
        const Point corner{70 + cell.width * static_cast<float>(place % 5),
                           110 + cell.height * static_cast<float>(place / 5)};
        const Point origin{corner.x + 20, corner.y + 110};
        label(*g_items, {corner.x + 95, corner.y + 136}, code, 20);
        g_items->add<Rect>(Frame{origin.x + plot.width / 2, origin.y, plot.width, 2}, Color::hex(0xc9b48f));
        for (int step = 0; step <= 30; ++step) {
            const double u = step / 30.0;
            const auto height = static_cast<float>(chaseMove(ease, {.t = u, .b = 0, .c = plot.height, .d = 1}));
            g_items->add<Circle>(Point{origin.x + static_cast<float>(u) * plot.width, origin.y - height}, 2.f,
                                 Color::hex(0x8a5a3b));
        }
        // The ball runs up the side of the plot, so that its pace shows the curve.
        auto ball =
            named(fmt::format("ball_{}", code),
                  g_items->add<Circle>(Point{origin.x + plot.width + 24, origin.y}, 10.f, Color::hex(0xe2683f)));
        auto table = std::make_shared<AniData>(AniData{
            .aniStream = {{.name = "run", .first = 1, .last = 2, .repeats = 0, .delay = 400ms}},
            .steps = {{.e = ease, .t = 1500ms, .y = -plot.height}, {.e = ease, .t = 1500ms}},
        });
        engine_.init(ball);
        engine_.follow(ball);
        engine_.readyGo(ball, table, "run");
    }
}

} // namespace sampler
