// The window of the two download screens: a bar that fills from the left under a cover, and a label beneath.
#pragma once

#include "engine/display/image.h"
#include "engine/display/text.h"
#include "tolvankBase/services/shared_context.h"

namespace tolvank {

class ProgressWindow {
public:
    static constexpr Size barSize{477, 27};

    /// Puts the window, the bar in its box, the cover and the label into the group, from the bottom up. The bar is
    /// empty and the label reads "%".
    ProgressWindow(SharedContext& context, const Ref<Group>& into, const Ref<>& window, const Ref<>& cover);

    /// The bar shows that share, from 0 to 100.
    void fill(int percentage);
    int getData() const { return getData_; }
    void label(std::string words) { indi_txt->text = std::move(words); }
    /// Fades the bar to half and back, now and every 800 ms (`bar_blinkID`).
    void blink();

    Ref<Container> guageMask;
    Ref<Image> bar;
    Ref<Text> indi_txt;

private:
    SharedContext& context_;
    int getData_ = 0;
};

} // namespace tolvank
