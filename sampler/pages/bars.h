// The sampler's pages of the picture book's two control bars.
#pragma once

#include "sampler/frame/sampler_screen.h"
#include "tolvankBase/bars/uiCont.h"

namespace sampler {

/// A page of a little book under the control bar: the badge shows and hides the bar, which slides up to the top and
/// back; the pickers change the shown line and its narration's language, the slots record and play, and the page
/// number follows the reading choices, read again and Home.
class BarPage : public SamplerScreen {
public:
    BarPage(Page& shown, PageItems& items);

private:
    void turnTo(int page);
    void showLanguages();

    Ref<Text> line_;
    Ref<Text> voiceLine_;
    Ref<Text> state_;
    Ref<Group> g_bar = layer("bar");
    std::unique_ptr<UiCont> bar_;
};

} // namespace sampler
