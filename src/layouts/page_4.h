// The layout of page 4, the reload page, of which nothing shows.
#pragma once

#include "tolvankBase/services/page.h"

namespace app {

using namespace tolvank;

struct ReloadItems : PageItems {
    using PageItems::PageItems;

    Ref<Image> blank = item("blank", {673, -83, 10, 10});
};

} // namespace app
