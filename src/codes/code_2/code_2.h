// The story reader.
#pragma once

#include "layouts/page_2.h"
#include "tolvankBase/services/scene_overlay.h"
#include "tolvankBase/services/screen.h"

namespace app {

class ReaderScreen : public Screen {
public:
    ReaderScreen(Page& shown, ReaderItems& items);

private:
    SceneOverlay overlay_{context, layer("loading")};
};

} // namespace app
