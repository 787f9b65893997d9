// The story app's older quiz, which the app itself no longer opens.
#pragma once

#include "tolvankBase/services/shared_context.h"

namespace sampler {

/// The older quiz of the first book of the shelf, on a page of its own layout.
void defineOlderQuiz(tolvank::SharedContext& context, int number);

} // namespace sampler
