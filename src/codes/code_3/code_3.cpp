#include "codes/code_3/code_3.h"

namespace app {

QuizScreen::QuizScreen(Page& shown, QuizItems&) : Screen(shown) {}

} // namespace app
