// Every digit drawn by its twenty dots; the spare dots wait in the row beneath.
#include "engine/display/rect.h"
#include "sampler/pages/pages.h"
#include "tolvankBase/figures/numPosition.h"

namespace sampler {

DigitsPage::DigitsPage(Page& shown, PageItems&) : SamplerScreen(shown, "Digit dots", "Twenty dots for each digit") {
    constexpr float scale = 0.7f;
    for (int digit = 0; digit <= 9; ++digit) {
        const Point corner{40 + 240 * static_cast<float>(digit % 5), 40 + 330 * static_cast<float>(digit / 5)};
        const auto dots = numPosition(digit);
        for (const Point dot : *dots)
            g_items->add<Circle>(Point{corner.x + dot.x * scale, corner.y + dot.y * scale}, 7.f,
                                 dot.y > 300 ? Color::hex(0xc9b48f) : Color::hex(0xe2683f));
    }
}

} // namespace sampler
