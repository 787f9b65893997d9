/*
 * Sends navigation on to the stored `reLoadPage` from inside the constructor.
 */
#include "codes/code_4/code_4.h"

namespace app {

ReloadScreen::ReloadScreen(Page& shown, ReloadItems&) : Screen(shown) {
    context.navigation.cleanGo(context.navigation.reLoadPage);
}

} // namespace app
