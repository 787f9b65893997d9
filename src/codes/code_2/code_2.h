// The story reader: a tale as pictures, narration and two subtitle rows, on a little stage, with the child's own
// recordings beside it.
#pragma once

#include "codes/code_2/controls.h"
#include "codes/code_2/recording_panel.h"
#include "codes/code_2/subtitle_rows.h"
#include "layouts/page_2.h"
#include "tolvankBase/services/lan_choose.h"
#include "tolvankBase/services/scene_overlay.h"
#include "tolvankBase/services/screen.h"

namespace app {

/// Plays `bookNumber` from the intro. Its back and quiz buttons save the row languages; every way out saves the
/// recordings and stops narration, recording and playback.
class ReaderScreen : public Screen {
public:
    ReaderScreen(Page& shown, ReaderItems& items);

    const Playback& playback() const { return playback_; }
    const RecordingPanel& panel() const { return *panel_; }

private:
    void clean() override;
    Ref<Group> makeNarationArea();
    textData::BookText readText() const;
    void watching();
    void before_leave();
    void leave(int page, bool backAsksToExit);
    bool enabled() const { return !leaving_; }

    SoundBasket& SB = context.SB;

    ReaderItems& items_;
    Ref<Group> g_emitter = layer("emitter");
    Ref<Group> g_items = layer("items");
    Ref<Group> g_zoomIn = layer("zoomIn");
    Ref<Group> g_pageCurl = layer("pageCurl");
    Ref<Group> g_ui_touch = layer("ui_touch");
    Ref<Group> g_ui = layer("ui");
    Ref<Group> g_textBox = layer("textBox");
    Ref<Group> g_full_item = layer("full_item");
    Ref<Group> g_ui_touch_2 = layer("ui_touch_2");
    Ref<Group> g_ui_full = layer("ui_full");
    Ref<Group> g_loading = layer("loading");
    SceneOverlay overlay_{context, g_loading};

    const int book_ = context.library.current.book_check();
    bool leaving_ = false;
    Ref<Group> naration_g = makeNarationArea();
    SubtitleRows rows_{context, naration_g, {settings.naration_up, settings.naration_down}};
    Playback playback_{context, book_, readText()};
    std::optional<RecordingPanel> panel_;
    std::optional<LanChoose> chooser_;
    Controls controls_;
};

} // namespace app
