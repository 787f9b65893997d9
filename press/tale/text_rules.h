// The rules that the text of every tale keeps, so that the reader, the shelf and the quiz show it as it stands.
#pragma once

#include "press/base/fault.h"
#include "press/tale/tale.h"

#include <vector>

namespace press {

/// Every fault of the tale's text, in the order of the file; none when it keeps the rules. The widths are measured
/// with the app's own fonts, at the sizes at which its screens show the text.
std::vector<Fault> textFaultsOf(const Tale& tale);

} // namespace press
