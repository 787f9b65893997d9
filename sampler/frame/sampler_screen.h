// What every page of the sampler has: a sheet of paper, its title and a Back button to the index.
#pragma once

#include "tolvankBase/services/screen.h"

namespace sampler {

using namespace tolvank;

/// The index is page 1; the pages follow the numbers of the story app's own pages, in the order of the list.
inline constexpr int indexPage = 1;

class SamplerScreen : public Screen {
protected:
    SamplerScreen(Page& shown, std::string_view title, std::string_view hint);

    /// Where a page puts what it shows, above the paper and below the title bar.
    Ref<Group> g_items = layer("items");
    Ref<Group> g_ui = layer("ui");

    /// A round label-button in the app's look, which runs `act` when tapped.
    Ref<Group> button(Group& into, Point at, std::string_view label, std::function<void()> act,
                      float width = 180) const;
    /// A line of small text, as the pages use for their readouts.
    Ref<Text> label(Group& into, Point at, std::string_view words, float size = 20, Align align = Align::center) const;
};

} // namespace sampler
