// The layout of page 1, the shelf.
#pragma once

#include "engine/display/display.h"
#include "tolvankBase/services/page.h"

namespace app {

using namespace tolvank;

struct ShelfItems : PageItems {
    static constexpr Frame panelFrame{640, 446, 1202, 660};
    static constexpr Frame alertFrame{672, 607, 510, 130};

    /// The grids' window, which the shelf lays over each of them.
    static constexpr auto maskFile = "imgAdd/main/storymain_mask.png";

    /// The large pictures are read side by side, on other threads.
    explicit ShelfItems(const Page& page) : PageItems(page), readAhead_(readAhead(page)) {}

private:
    bool readAhead_; // Before the items.

public:
    Ref<Image> background = item("background", wholeScreen);
    std::array<Ref<Image>, 4> book_tab{panel("book_tab_1"), panel("book_tab_2"), panel("book_tab_3"),
                                       panel("book_tab_4")};

private:
    static bool readAhead(const Page& page) {
        auto& display = page.view->display();
        const auto ahead = [&](std::string file, Frame frame) {
            display.pictures.readAhead(std::move(file), display.pixelsFor({frame.width, frame.height}));
        };
        ahead(fmt::format("{}p1_background.png", imgDir), wholeScreen);
        for (int shelf = 1; shelf <= 4; ++shelf)
            ahead(fmt::format("{}p1_book_tab_{}.png", imgDir, shelf), panelFrame);
        ahead(maskFile, wholeScreen);
        ahead(fmt::format("{}p3_good_board.png", imgDir), alertFrame);
        return true;
    }

    Ref<Image> panel(const char* name) const { return item(name, panelFrame); }
};

} // namespace app
