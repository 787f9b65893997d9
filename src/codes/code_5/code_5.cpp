/*
 * Shows the progress of one download cycle and then leaves for the main page. The constructor
 * decides whether there is anything to fetch and starts `cycle_`, which reports back through
 * `status_down`, `status_setup` and `status_done`. These share the progress bar and the two
 * animation handles, either of which may be empty.
 */
#include "codes/code_5/code_5.h"

#include "engine/display/rect.h"
#include "textData/file_names.h"

namespace app {

namespace {

const File downAniPrefix = "imgAdd/progressAni_down/";
const File setupAniPrefix = "imgAdd/progressAni_setup/";

std::string effectArchiveUrl(std::string_view server) {
    // Trailing slashes are cut so that the join has exactly one: "host//" becomes "host/" plus the
    // path. For an empty or all-slash server the search gives `npos`, which wraps to 0 when 1 is
    // added, so the prefix is empty.
    return fmt::format("{}/{}", server.substr(0, server.find_last_not_of('/') + 1), textData::effectArchivePath);
}

} // namespace

EffectDownloadScreen::EffectDownloadScreen(Page& shown, EffectDownloadItems& items, const std::string& effectServer)
    : Screen(shown), progress_(context, g_items, items.bar_window, items.bar_cover) {
    g_emitter->add<Rect>(wholeScreen, Color::hex(0xbebeff));
    write("page_5 is loaded");
    std::optional<DownloadRequest> request;
    if (settings.effectDownloaded) {
        write("effect has been downloaded");
    } else {
        write("download progress is about to start");
        request = {
            .url = effectArchiveUrl(effectServer), .archive = "effect.zip", .unzip = {.refuses = touchesChildData}};
    }
    // With the flag already set the request stays empty, and the cycle is started all the same.
    cycle_.start(std::move(request));
}

void EffectDownloadScreen::status_down() {
    downAni_ = mySkeleton.getSkeleton("progressAni_down", downAniPrefix, *g_items);
    if (downAni_) {
        downAni_.group->moveTo({640, 350});
        downAni_.play("animation", true, true);
    }
    const auto update = [this] {
        progress_.fill(cycle_.percentage());
        progress_.label(fmt::format("Books are being downloaded. ({}%)", progress_.getData()));
    };
    // Called once directly so that the bar and label are right before the first tick.
    update();
    timerStash.every("status_down_barCheckID", 10ms, update);
}

void EffectDownloadScreen::status_setup() {
    if (downAni_)
        downAni_.group->isVisible = false;
    setupAni_ = mySkeleton.getSkeleton("progressAni_setup", setupAniPrefix, *g_items);
    if (setupAni_) {
        setupAni_.group->moveTo({640, 360});
        setupAni_.play("animation", true, true);
    }
    // Without this the next tick would overwrite the new label with the percentage.
    timerStash.cancel("status_down_barCheckID");
    progress_.label("Books are being prepared.");
    progress_.blink();
}

void EffectDownloadScreen::status_done() {
    // The constructor reads this flag on a later visit and then makes no request.
    context.settings.put(setting::effectDownloaded, true);
    if (setupAni_)
        setupAni_.group->isVisible = false;
    timerStash.cancel("bar_blinkID");
    progress_.label("Bookshelf is filled with full books.");
    before_leave();
    timerStash.after("stage_close_withDelayID", 1000ms, [this] { overlay_.stage_close([this] { go_main(); }); });
}

void EffectDownloadScreen::before_leave() {
    // A handle is empty if its skeleton failed to load or its stage never ran.
    for (const auto* animation : {&downAni_, &setupAni_})
        if (*animation) {
            animation->remove();
            animation->group->removeSelf();
        }
}

void EffectDownloadScreen::go_main() {
    context.navigation.backAsksToExit();
    context.navigation.cleanGo(pageName::main);
}

} // namespace app
