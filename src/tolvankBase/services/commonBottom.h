// The hook that every page runs after its screen has been built.
#pragma once

#include "tolvankBase/services/page.h"

namespace tolvank {

/// The place for anything that is to lie on every page. At present nothing is.
inline void commonBottom(Page&, PageItems&) {}

} // namespace tolvank
