#include "codes/code_5/code_5.h"

namespace app {

EffectDownloadScreen::EffectDownloadScreen(Page& shown, EffectDownloadItems&, const std::string&) : Screen(shown) {}

} // namespace app
