/*
 * Runs one page curl from entry to clearing. `move` classifies the entry against `beforePage`,
 * builds the pictures, puts the handle under `rubPaper`, and then starts the 10 ms tick and,
 * unless this is the first page, a stream. Finger and stream work through the same drag functions
 * on `dragBack`, and `pageCurl_end` takes everything down.
 */
#include "combine/pageCurl.h"

namespace tolvank::combine::pageCurl {
namespace {

namespace core = tolvank::pageCurl;

/// The handle's corner targets go where the curl's tick eases the corners from.
void aimCorners(const Ref<>& handle) {
    DragHandle& drag = handle->attach<DragHandle>();
    drag.targets.corners = [](const Ref<>& follower, const Quad& offsets) {
        // Followers without a `CornerTarget` are passed over; `placeOnStep` attaches it to the two
        // sheet pictures.
        if (auto* target = follower->attached<CornerTarget>())
            target->offsets = offsets;
    };
}

/// The pictures take the corners of the cut the handle starts on.
void placeOnStep(const CurlTable& curl) {
    const int step = curl.dragBack->attach<DragHandle>().step;
    for (const Ref<Image>& picture : {curl.front, curl.backFace}) {
        const FollowerCuts* cuts = picture->attached<FollowerCuts>();
        if (!cuts || step >= static_cast<int>(cuts->offsets.size()))
            continue;
        // Shape and target get the same corners, so the tick has no distance to ease at the start.
        picture->path = cuts->offsets[step];
        picture->attach<CornerTarget>().offsets = cuts->offsets[step];
    }
}

} // namespace

Curl move(SharedContext& context, FlashAniAutoTarget& engine, const Options& options) {
    const int page = options.page;
    const CurlEntry entry = core::entryOf(page, context.book.beforePage);
    if (!options.group || page < 1 || entry == CurlEntry::again) {
        context.log("pageCurl : page {} {}", page,
                    !options.group ? "has no group"
                    : page < 1     ? "is no page"
                                   : "is shown again, without a curl");
        if (options.ui_call)
            options.ui_call();
        // The returned curl is empty: its `pageCurl_end` holds no function and must be tested
        // before it is called. `beforePage` stays as it was.
        return {};
    }
    Curl curl{.table =
                  core::make(context, *options.group, options.prefix, core::followData(), page, options.background)};
    const CurlTable& table = curl.table;
    // `ani_init` and `placeOnStep` both read this step, so it is set before either runs.
    table.dragBack->attach<DragHandle>().step = entry == CurlEntry::backwards ? 2 : 1;
    curl.funcs = rubPaper::move(engine, {}, table.dragBack);
    // Must follow `rubPaper::move`, which fills in the handle's targets and would otherwise
    // replace this one.
    aimCorners(table.dragBack);

    curl.pageCurl_end = [&context, funcs = curl.funcs, table, ui_call = options.ui_call] {
        funcs.drag_end();
        // The removal waits for a timer, so the pictures outlive the drag or stream callback that
        // may have brought us here.
        context.timerStash.after("clearCurlID", 0ms, [&context, table, ui_call] {
            // The timers go first, so that no tick works on removed pictures.
            for (const char* name : {"pageCurlID", "page_1", "page_2"})
                context.timerStash.cancel(name);
            for (const Ref<>& picture :
                 {Ref<>(table.front), Ref<>(table.backFace), Ref<>(table.prev), Ref<>(table.shadow),
                  Ref<>(table.frontClip.box), Ref<>(table.backFaceClip.box)})
                if (picture)
                    picture->removeSelf();
            if (ui_call)
                ui_call();
        });
    };
    // The stream is given `pageCurl_end` as its end function, while a finger's release calls only
    // `drag_end` and leaves the curl standing.
    curl.ani_curl = core::ani_curl(curl.funcs.drag_began, curl.funcs.drag_move, curl.pageCurl_end);

    curl.funcs.planet_drag();
    curl.funcs.ani_init();
    // Comes after `ani_init`, which reads the followers' cuts and sets their first shape.
    placeOnStep(table);
    const float base = entry == CurlEntry::backwards ? -2 * W : 0;
    for (const auto& [picture, start] : {std::pair{table.front, 20.f}, {table.backFace, 1.f}}) {
        if (!picture->setMask(File{"imgAdd/mask.png"}))
            context.log("pageCurl : no mask for {}", picture->name);
        // The front's mask starts at 20 and the back's at 1; entered backwards, both start 2 * W
        // further left.
        picture->maskX = start + base;
    }
    // The back of the sheet, not a faded copy of its front.
    table.backFace->effect = pageBackThrough;
    context.timerStash.every("pageCurlID", 10ms, [table] { core::pageCurl_tick(table); });

    switch (entry) {
    // With no page before, the curl is built and ticking but no stream is played.
    case CurlEntry::first: context.log("have no before page"); break;
    case CurlEntry::backwards:
        context.log("this page is prev page");
        engine.readyGo(table.dragBack, curl.ani_curl, "prev");
        break;
    case CurlEntry::forwards:
        context.log("this page is next page");
        engine.readyGo(table.dragBack, curl.ani_curl, "next");
        break;
    case CurlEntry::again: break;
    }
    // Recorded only now, since `entryOf` needed the previous value above.
    context.book.beforePage = page;
    return curl;
}

} // namespace tolvank::combine::pageCurl
