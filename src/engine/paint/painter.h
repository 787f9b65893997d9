// Turns draw lists into pixels: only when the list changed, only where it changed, and nothing that is wholly covered.
#pragma once

#include "engine/paint/draw_list.h"

namespace engine {

class Painter {
public:
    struct Work {
        std::vector<PixelRect> changed; ///< What has to be presented; empty when the frame is as before.
        int itemsPainted = 0;
    };

    /// Relies on the surface still holding the frame before, unless it is another surface. Where no item lies it is
    /// black; its alpha bytes mean nothing. `list` comes back empty, ready to be filled again.
    Work paint(DrawList& list, const Surface& surface);

    /// The next frame is painted whole, and what the last one showed is let go.
    void forget() {
        surface_ = {};
        shown_.clear();
    }

private:
    DrawList shown_;
    Surface surface_;
};

} // namespace engine
