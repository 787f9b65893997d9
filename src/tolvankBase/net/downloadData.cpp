/*
 * Shows the download scene and takes it from the transfer to the reader or back to the shelf.
 * `show` builds a `Visit` and starts its `DownloadCycle`, whose callbacks drive the pictures, the
 * bar and the way out. `hide` cancels the timers and gives the `Visit` up. The book number comes
 * in through `dataDownloadEach` in the shared context, which one showing uses up.
 */
#include "tolvankBase/net/downloadData.h"

#include "textData/file_names.h"

namespace tolvank {

namespace {

constexpr Frame downAniFrame{640, 350, 150, 173};

} // namespace

UnzipOptions bookArchiveOptions(int book) {
    return {.last = textData::presenceFile(book), .refuses = touchesChildData};
}

void go_videoIn(SharedContext& context) {
    context.pop.pop_hide();
    context.SB.rewind();
    context.SB.autoPlayBox_repeat = false;
    context.navigation.backLeadsToMain();
    // The shelf, and the download scene if the road came that way, are let go before the reader is built.
    context.navigation.goAlone(pageName::video);
}

void go_downloadData(SharedContext& context) {
    context.engine.scenes.gotoSceneAlone(downloadDataScene);
}

void defineDownloadData(SharedContext& context) {
    // The scene factory keeps a reference to the context, so the context has to outlive the scene
    // definitions.
    context.engine.scenes.define(downloadDataScene, [&context](const Ref<Group>& view) {
        return std::make_unique<DownloadData>(context, std::move(view));
    });
}

struct DownloadData::Visit {
    Visit(SharedContext& shared, const Ref<Group>& view)
        : context(shared), indiBox(named("indiBox", view->add<Group>())) {
        const auto window = indiBox->add<Image>("imgAdd/main/down_window.png", Frame{642, 401, 602, 364});
        const auto cover = indiBox->add<Image>("imgAdd/main/bar_cover.png", Frame{641, 486, 516, 64});
        progress.emplace(context, indiBox, window, cover);
    }

    void status_down() {
        downAni_1 = indiBox->add<Image>("imgAdd/downloadData/downAni_1.png", downAniFrame);
        downAni_1->alpha = 0.5f;
        downAni_2 = indiBox->add<Image>("imgAdd/downloadData/downAni_2.png", downAniFrame);
        downAni_2->alpha = 0;
        // One round lasts 1500 ms and the timer repeats it every 1610 ms, so rounds do not
        // overlap. A round ends at alpha 0.5, so the first step of the next one changes nothing
        // and the picture stays lit a little longer.
        const auto blink = [this] {
            context.TBT.move(downAni_2, {{.t = 250ms, .a = 0.5f, .e = Ease::outQuad},
                                         {.t = 250ms, .a = 0, .e = Ease::outQuad, .d = 250ms},
                                         {.t = 250ms, .a = 0.5f, .e = Ease::outQuad, .d = 500ms},
                                         {.t = 250ms, .a = 0, .e = Ease::outQuad, .d = 750ms},
                                         {.t = 500ms, .a = 0.5f, .e = Ease::outQuad, .d = 1000ms}});
        };
        blink();
        context.timerStash.every("indi_down_2ID", 1610ms, blink);
        // The label takes its percentage from `progress`, so the bar is filled first.
        const auto update = [this] {
            progress->fill(cycle.percentage());
            progress->label(fmt::format("{} ({}%)", context.ML.move(Message::download_1), progress->getData()));
        };
        update();
        context.timerStash.every("status_down_barCheckID", 10ms, update);
    }

    // Needs `status_down` to have run, since that is where `downAni_1` and `downAni_2` are made.
    void status_setup() {
        const auto downAni_3 = indiBox->add<Image>("imgAdd/downloadData/downAni_3.png", downAniFrame);
        downAni_3->alpha = 0;
        downAni_3->setScale(1.5f);
        context.TBT.move(downAni_3, {{.t = 500ms, .a = 0.5f, .e = Ease::outBounce}});
        for (const auto& picture : {downAni_1, downAni_2})
            context.TBT.move(picture, {{.t = 500ms, .a = 0, .e = Ease::outQuad}});
        // Left running, these timers would light `downAni_2` again and, within 10 ms, write over
        // the full bar and the new label.
        context.timerStash.cancel("indi_down_2ID");
        context.timerStash.cancel("status_down_barCheckID");
        progress->fill(100);
        progress->label(context.ML.move(Message::download_2));
        progress->blink();
    }

    void status_done() {
        // From now on `show` asks for a single book's archive; until this is set it starts the
        // cycle without a request.
        context.settings.put(setting::dataDownloaded, true);
        context.timerStash.cancel("bar_blinkID");
        progress->label("Bookshelf is filled with full books.");
        before_leave();
        // The delay equals the fade in `before_leave`, so the window is gone when the scene
        // changes. Despite its ID, this timer opens the reader.
        context.timerStash.after("go_mainID", 1000ms, [this] { go_videoIn(context); });
    }

    void before_leave() { context.TBT.move(indiBox, {{.t = 1000ms, .a = 0, .e = Ease::outQuad}}); }

    // A failed unzip goes back to the shelf at once and without a message. Every other kind shows
    // the same alert for 3 seconds first.
    void failed(const DownloadFailure& failure) {
        if (failure.kind == DownloadFailure::Kind::unzip) {
            context.navigation.toMain();
            return;
        }
        alert.emplace(context.engine.display, context.ML.move(Message::quillomar_name),
                      context.ML.move(Message::noWifi));
        context.timerStash.after("noWifi_closeID", 3000ms, [this] {
            alert.reset();
            context.navigation.toMain();
        });
    }

    SharedContext& context;
    Ref<Group> indiBox;
    std::optional<ProgressWindow> progress;
    Ref<Image> downAni_1;
    Ref<Image> downAni_2;
    std::optional<Alert> alert;
    // Declared last, so it is built after the members that its callbacks use and destroyed before
    // them.
    DownloadCycle cycle{context,
                        {.status_down = [this] { status_down(); },
                         .status_setup = [this] { status_setup(); },
                         .status_done = [this] { status_done(); },
                         .failed = [this](const DownloadFailure& failure) { this->failed(failure); }}};
};

DownloadData::DownloadData(SharedContext& context, const Ref<Group>& view) : context_(context), view_(view) {
    view_->name = "tolvankBase.downloadData";
    view_->add<Image>("imgAdd/main/sceneBetween.png", wholeScreen);
}

void DownloadData::show(Phase phase) {
    if (phase != Phase::did)
        return;
    context_.engine.device.keepsScreenAwake = true;
    const auto settings = context_.settings.read();
    visit_ = std::make_unique<Visit>(context_, view_);
    // Stays empty unless an earlier download has been recorded and a book was named; the cycle is
    // started either way.
    std::optional<DownloadRequest> request;
    if (settings.dataDownloaded && context_.dataDownloadEach) {
        const int book = *context_.dataDownloadEach;
        const auto name = textData::paddedBookNumber(book) + ".zip";
        request = {.url = context_.dataFrom + name, .archive = name, .unzip = bookArchiveOptions(book)};
    }
    // Cleared once the request has been built, so that a later showing does not fetch this book
    // again by mistake.
    context_.dataDownloadEach.reset();
    visit_->cycle.start(std::move(request));
}

void DownloadData::hide(Phase phase) {
    if (phase != Phase::will)
        return;
    // The timer callbacks hold a pointer to the `Visit`, so they have to go before it does. This
    // empties the whole stash, not just the timers set here.
    context_.timerStash.cancelAllTimers();
    // It may be what is hiding the scene.
    context_.engine.graveyard.bury(std::move(visit_));
}

} // namespace tolvank
