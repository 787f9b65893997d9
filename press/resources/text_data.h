// The data files that src/textData reads.
#pragma once

#include "press/resources/product.h"
#include "press/tale/tale.h"

namespace press {

/// The catalogue and the quiz tables always hold a hundred books: one that is not among the tales is left blank there.
/// A tale that is not cued yet gets no cue list and no subtitles.
std::vector<Product> textDataOf(const std::vector<Tale>& tales);

} // namespace press
