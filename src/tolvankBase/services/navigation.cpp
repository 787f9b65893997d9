/*
 * Moves between scenes by page number and decides what Back does, by replacing the one handler in
 * the shared `BackAction`. The handler set last is in force until another replaces it.
 */
#include "tolvankBase/services/navigation.h"

#include "engine/display/scenes.h"
#include "tolvankBase/services/popCont.h"
#include "tolvankBase/services/soundBasket.h"

namespace tolvank {

std::string sceneOfPage(int page) {
    return fmt::format("page_{}", page);
}

Navigation::Navigation(Scenes& scenes, BackAction& back, PopCont& pop, SoundBasket& narration)
    : scenes_(scenes), back_(back), pop_(pop), narration_(narration) {
    backAsksToExit();
}

// Removing comes first, so that showing the same page builds it again: `cleanGo(3)` drops "page_3"
// and then enters it anew.
void Navigation::cleanGo(int pageToRemove, int pageToShow) const {
    scenes_.removeScene(sceneOfPage(pageToRemove));
    scenes_.gotoScene(sceneOfPage(pageToShow));
}

void Navigation::goAlone(int page) const {
    scenes_.gotoSceneAlone(sceneOfPage(page));
}

void Navigation::toMain() {
    narration_.rewind();
    narration_.autoPlayBox_repeat = false;
    cleanGo(pageName::main);
    backAsksToExit();
}

void Navigation::backLeadsToMain() {
    back_.onKeyEvent_act = [this] { toMain(); };
}

void Navigation::backAsksToExit() {
    back_.onKeyEvent_act = [this] { pop_.app_leave_check(); };
}

} // namespace tolvank
