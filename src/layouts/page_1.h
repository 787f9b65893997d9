// The layout of page 1, the shelf.
#pragma once

#include "tolvankBase/services/page.h"

namespace app {

using namespace tolvank;

struct ShelfItems : PageItems {
    using PageItems::PageItems;

    Ref<Image> background = item("background", wholeScreen);
    std::array<Ref<Image>, 4> book_tab{panel("book_tab_1"), panel("book_tab_2"), panel("book_tab_3"),
                                       panel("book_tab_4")};

private:
    Ref<Image> panel(const char* name) const { return item(name, {640, 446, 1202, 660}); }
};

} // namespace app
