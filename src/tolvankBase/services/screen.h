// What the logic of every page starts from.
#pragma once

#include "tolvankBase/services/commonFuncs.h"
#include "tolvankBase/services/page.h"
#include "tolvankBase/services/shared_context.h"

namespace tolvank {

/// Made afresh each time its page is shown, and ended with the page's scene; its constructor is its `init`. Its timers
/// go into `timerStash`, so that they end as soon as the page hides.
class Screen {
public:
    Screen(const Screen&) = delete;
    virtual ~Screen() = default;

protected:
    /// Reads the settings, and registers the clean-up `clean`.
    explicit Screen(Page& shown);

    /// A new layer on top of the view, which turns and scales about the centre of the screen. Declare the layers as
    /// members, from the bottom up: `Ref<Group> g_ui = layer("ui");`
    Ref<Group> layer(std::string name) const;

    /// The six layers of the story app's screens, from the bottom up.
    struct Layers {
        Ref<Group> g_emitter;
        Ref<Group> g_items;
        Ref<Group> g_pageCurl;
        Ref<Group> g_ui;
        Ref<Group> g_textBox;
        Ref<Group> g_loading; ///< Takes the scene-change overlay.
    };
    Layers layers() const {
        return {layer("emitter"), layer("items"), layer("pageCurl"), layer("ui"), layer("textBox"), layer("loading")};
    }

    /// The screen's own share of the clean-up.
    virtual void clean() {}

    Page& page;
    SharedContext& context = page.context;
    const TweenRunner& TBT = context.TBT;
    TimerStash& timerStash = context.timerStash;
    /// The settings as they were on entry.
    const SettingsRecord settings = context.settings.read();
    /// The particles that the page and its widgets have made with `emitterMake`.
    std::vector<Ref<Emitter>> emitters;

private:
    Ref<> groupCenter_;
};

} // namespace tolvank
