// The shelf.
#pragma once

#include "layouts/page_1.h"
#include "tolvankBase/services/scene_overlay.h"
#include "tolvankBase/services/screen.h"

namespace app {

class ShelfScreen : public Screen {
public:
    ShelfScreen(Page& shown, ShelfItems& items);

private:
    SceneOverlay overlay_{context, layer("loading")};
};

} // namespace app
