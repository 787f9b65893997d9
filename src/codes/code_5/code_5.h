// The effect-sound download screen.
#pragma once

#include "layouts/page_5.h"
#include "tolvankBase/services/scene_overlay.h"
#include "tolvankBase/services/screen.h"

namespace app {

class EffectDownloadScreen : public Screen {
public:
    EffectDownloadScreen(Page& shown, EffectDownloadItems& items, const std::string& effectServer);

private:
    SceneOverlay overlay_{context, layer("loading")};
};

} // namespace app
