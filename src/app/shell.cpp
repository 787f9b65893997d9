/*
 * Builds the layers and services around the pages, plays the opening curtain before the first
 * page, and routes the Back key. The destructor undoes this while the context is still alive.
 */
#include "app/shell.h"

#include "engine/display/rect.h"
#include "tolvankBase/services/curtain.h"

namespace app {

Shell::Shell(Engine& engine, Library library)
    : context{engine, named("uiGroup", engine.display.stage()->add<Group>()), std::move(library)} {
    engine.device.hidesStatusBar = true;

    // From the bottom: the background, the pages, the curtain, the dialog.
    const auto& stage = engine.display.stage();
    stage->add<Rect>(wholeScreen, Color::bytes(190, 190, 255))->toBack();
    curtain::init(stage->add<Group>());
    context.uiGroup->toFront();

    if (engine.device.platform != Platform::ios)
        engine.onKey = [this](const KeyEvent& event) { return onKeyEvent(event); };
}

Shell::~Shell() {
    // The handler captures this, so it goes first. The scenes are removed next, while the context
    // that their clean-up uses still exists.
    context.engine.onKey = nullptr;
    context.engine.scenes.removeAll();
    context.uiGroup->removeSelf();
    context.engine.graveyard.clear();
}

void Shell::start(int goPage) {
    curtain::movieStart(context, [this, goPage] { context.engine.scenes.gotoScene(sceneOfPage(goPage)); });
}

bool Shell::onKeyEvent(const KeyEvent& event) const {
    const bool isBack = event.key == Key::back && event.phase == KeyPhase::up;
    // Back acts on its release; its press returns false, as other keys do.
    if (isBack)
        context.back.app_leave_toMain();
    return isBack;
}

} // namespace app
