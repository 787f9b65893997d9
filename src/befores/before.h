// The hook that runs when a page has been laid out, before it shows. All pages share it.
#pragma once

#include "tolvankBase/services/page.h"

namespace app {

inline void before(tolvank::PageItems& pageItems) {
    pageItems.spriteAll = {.names = {"numbers"}};
}

} // namespace app
