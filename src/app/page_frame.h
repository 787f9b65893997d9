// The frame of every page scene: it lays the page out, hands it to its screen, and cleans up when it hides.
#pragma once

#include "tolvankBase/services/screen.h"

namespace app {

using namespace tolvank;

struct PageRecipe {
    std::function<std::unique_ptr<PageItems>(const Page&)> layOut;
    std::function<std::unique_ptr<Screen>(Page&, PageItems&)> init;
};

/// From now on `cleanGo(number)` leads there.
void definePage(SharedContext& context, int number, PageRecipe recipe);

/// For a screen whose constructor takes the page, its items and then `extras`.
template <std::derived_from<PageItems> Items, std::derived_from<Screen> Logic>
void definePage(SharedContext& context, int number, auto... extras) {
    definePage(context, number,
               {.layOut = [](const Page& page) { return std::make_unique<Items>(page); },
                .init =
                    [=](Page& page, PageItems& items) {
                        return std::make_unique<Logic>(page, static_cast<Items&>(items), extras...);
                    }});
}

} // namespace app
