// The quiz.
#pragma once

#include "layouts/page_3.h"
#include "tolvankBase/services/scene_overlay.h"
#include "tolvankBase/services/screen.h"

namespace app {

class QuizScreen : public Screen {
public:
    QuizScreen(Page& shown, QuizItems& items);

private:
    SceneOverlay overlay_{context, layer("loading")};
};

} // namespace app
