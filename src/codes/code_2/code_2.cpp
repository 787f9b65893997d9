#include "codes/code_2/code_2.h"

namespace app {

ReaderScreen::ReaderScreen(Page& shown, ReaderItems&) : Screen(shown) {}

} // namespace app
