// The backcloth and logo behind which one screen changes into the next.
#pragma once

#include "tolvankBase/services/shared_context.h"

namespace tolvank {

/// Making it is a screen's `prepare_common`: it covers the page and clears within 800 ms. It takes no touches.
class SceneOverlay {
public:
    /// `g_loading` is the page's topmost layer. With `g_items`, as on the effect-sound screen, the logo stays on, small
    /// and faint, and that layer slides in after a second.
    SceneOverlay(SharedContext& context, const Ref<Group>& g_loading, const Ref<Group>& g_items = {});

    /// Covers the page again, and runs `onDone` after 800 ms unless the page hides first.
    void stage_close(std::function<void()> onDone);
    bool closing() const { return closing_; }

private:
    void bringInLater(const Ref<Group>& g_items);

    SharedContext& context_;
    Ref<> loading_back;
    Ref<> loading_logo;
    bool closing_ = false;
};

} // namespace tolvank
