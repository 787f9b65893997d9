// The effect-sound download screen: fetches the common sounds once, unpacks them, and goes on to the shelf.
#pragma once

#include "layouts/page_5.h"
#include "tolvankBase/figures/mySkeleton.h"
#include "tolvankBase/net/download_cycle.h"
#include "tolvankBase/net/progress_window.h"
#include "tolvankBase/services/scene_overlay.h"
#include "tolvankBase/services/screen.h"

namespace app {

class EffectDownloadScreen : public Screen {
public:
    /// `effectServer` is the address of the server, without the archive's path.
    EffectDownloadScreen(Page& shown, EffectDownloadItems& items, const std::string& effectServer);

private:
    void status_down();
    void status_setup();
    void status_done();
    void before_leave();
    void go_main();
    void write(const std::string& line) const { context.textBox_main = line; }

    const Layers layers_ = layers();
    const Ref<Group>& g_emitter = layers_.g_emitter;
    const Ref<Group>& g_items = layers_.g_items;
    const Ref<Group>& g_loading = layers_.g_loading;
    SceneOverlay overlay_{context, g_loading, g_items};

    ProgressWindow progress_;
    MySkeleton mySkeleton{context.engine.display, context.log};
    SkeletonHandle downAni_;
    SkeletonHandle setupAni_;
    DownloadCycle cycle_{context,
                         {.status_down = [this] { status_down(); },
                          .status_setup = [this] { status_setup(); },
                          .status_done = [this] { status_done(); },
                          .note = [this](const std::string& line) { write(line); }}};
};

} // namespace app
