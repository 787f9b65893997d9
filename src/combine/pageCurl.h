// The page curl's page adapter: builds the curl over a page that has just been entered, puts its handle under the
// tween-and-force engine and starts it.
//
// Entered forwards, the page before lies over this one and lifts its corner now and then until the page ends the
// curl; entered backwards, this page's picture lies turned over on the one the child came from, for a second:
//
//     curl_ = combine::pageCurl::move(context, engine_, {.group = g_curl, .page = 5, .prefix = "book",
//                                                        .ui_call = [this] { showControls(); }});
//     ...
//     curl_.pageCurl_end(); // settles the handle and clears the curl
#pragma once

#include "combine/rubPaper.h"
#include "tolvankBase/book/pageCurl.h"

namespace tolvank::combine::pageCurl {

struct Options {
    Ref<Group> group;        ///< Receives the pictures and the handle; it lies over the page.
    int page = 1;            ///< The page that has been entered.
    std::string prefix;      ///< The pictures are "imgAdd/" + prefix + "_" + n + ".png".
    bool background = false; ///< Every picture is "imgAdd/background.png" instead.
    /// Called once the curl is cleared, and at once when there is no curl to show.
    std::function<void()> ui_call;
};

struct Curl {
    CurlTable table;
    rubPaper::Funcs funcs; ///< The handle's: `planet_drag` has made it draggable by a finger that reaches it.
    /// Settles the handle and, a moment later, removes the pictures and calls `ui_call`.
    std::function<void()> pageCurl_end;
    SharedAniData ani_curl; ///< For the page to play on `table.dragBack` with streams of its own.
};

/// Builds, wires and starts the curl, and records the page in the book's `beforePage`. A page entered again right
/// after itself gets no curl.
Curl move(SharedContext& context, FlashAniAutoTarget& engine, const Options& options);

} // namespace tolvank::combine::pageCurl
