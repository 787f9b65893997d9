// The sampler's pages: each shows one part of the library at work, as an author would use it.
#pragma once

#include "app/page_frame.h"

#include <string_view>
#include <vector>

namespace sampler {

struct SamplerPage {
    std::string_view name; ///< As `--page` takes it.
    std::string_view title;
    /// Defines the page under its number.
    void (*define)(tolvank::SharedContext& context, int number);
};

/// In the order of the index.
const std::vector<SamplerPage>& samplerPages();

/// For a page whose screen takes the page and the plain layout.
template <typename Logic>
void definePlain(tolvank::SharedContext& context, int number) {
    app::definePage<tolvank::PageItems, Logic>(context, number);
}

} // namespace sampler
