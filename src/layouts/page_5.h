// The layout of page 5, the effect-sound download screen.
#pragma once

#include "tolvankBase/services/page.h"

namespace app {

using namespace tolvank;

struct EffectDownloadItems : PageItems {
    using PageItems::PageItems;

    Ref<Image> bar_window = item("bar_window", {642, 401, 602, 364});
    Ref<Image> bar_cover = item("bar_cover", {641, 486, 516, 64});
};

} // namespace app
