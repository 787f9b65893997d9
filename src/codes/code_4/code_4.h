// The reload page: a screen that wants to be entered afresh comes here, and is opened again at once.
#pragma once

#include "layouts/page_4.h"
#include "tolvankBase/services/scene_overlay.h"
#include "tolvankBase/services/screen.h"

namespace app {

/// Builds the layers that every screen has, starts the opening of the overlay, and goes on to `reLoadPage` without
/// waiting, so that the next page's overlay takes over from an opaque one.
class ReloadScreen : public Screen {
public:
    ReloadScreen(Page& shown, ReloadItems& items);

private:
    const Layers layers_ = layers();
    SceneOverlay overlay_{context, layers_.g_loading};
};

} // namespace app
