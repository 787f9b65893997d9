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
    /// A screen of the story app keeps the number of its role, which its ways out rely on. Otherwise 0.
    int role = 0;
};

/// In the order of the index.
const std::vector<SamplerPage>& samplerPages();

/// The number of the page at that place in the list. The numbers of the story app's own pages are kept for those
/// of its screens that the sampler shows; the other pages come after them.
int pageNumber(std::size_t place);

/// Defines every page of the list, and the story app's pages to which the screens among them lead.
void defineAll(tolvank::SharedContext& context);

/// For a page whose screen takes the page and the plain layout.
template <typename Logic>
void definePlain(tolvank::SharedContext& context, int number) {
    app::definePage<tolvank::PageItems, Logic>(context, number);
}

} // namespace sampler
