#include "codes/code_1/code_1.h"

namespace app {

ShelfScreen::ShelfScreen(Page& shown, ShelfItems&) : Screen(shown) {}

} // namespace app
