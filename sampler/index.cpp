#include "sampler/index.h"

#include "sampler/pages.h"

namespace sampler {

IndexScreen::IndexScreen(Page& shown, PageItems&)
    : SamplerScreen(shown, "Picture-book kit", "Tap a page to open it; Back returns here") {
    g_ui->find("btn_back")->isVisible = false;
    context.navigation.backAsksToExit();
    constexpr int perLine = 4;
    constexpr Point first{205, 160};
    constexpr Size step{290, 100};
    const auto& pages = samplerPages();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const Point at{first.x + step.width * static_cast<float>(i % perLine),
                       first.y + step.height * static_cast<float>(i / perLine)};
        SharedContext& shared = context;
        const int number = pageNumber(i);
        // As the shelf does before it opens a book: an exit prompt that has only begun to show goes, and does not
        // stay over the page to leave Back asking to exit once it closes.
        const auto open = [&shared, number] {
            shared.pop.pop_hide();
            shared.navigation.cleanGo(number);
        };
        button(*g_items, at, pages[i].title, open, 264)->name = pages[i].name;
    }
}

} // namespace sampler
