// The reload page: a screen that wants to be entered afresh comes here, and is opened again at once.
#pragma once

#include "layouts/page_4.h"
#include "tolvankBase/services/scene_overlay.h"
#include "tolvankBase/services/screen.h"

namespace app {

class ReloadScreen : public Screen {
public:
    ReloadScreen(Page& shown, ReloadItems& items);

private:
    SceneOverlay overlay_{context, layer("loading")};
};

} // namespace app
