// A door that covers the page: when it opens, its front piece swings down and drops away, then the panel fades out
// and, if the page allows it, the page's touch gate opens. Closing shuts the gate and brings both back. The door
// moves only through the tween-and-force engine.
//
//     door::Holder holder;
//     auto doorGroup = door::doorMake(*g_top, holder);
//     door::init(vars, holder, context, engine);
//     door::open(vars, holder, engine);
#pragma once

#include "engine/display/image.h"
#include "tolvankBase/motion/flashAniAutoTarget.h"

namespace tolvank::door {

/// Where the door's two pictures live on the page, both at the centre of the content area.
struct Holder {
    Ref<Image> door_back; ///< "imgAdd/door_back.png", 1280 x 753: the panel.
    Ref<Image> door_nip;  ///< "imgAdd/door_nip.png", 539 x 305: the front piece, above the panel.
};

/// What the door keeps on, and reads from, the page's variables.
struct Vars {
    SharedAniData ani_door; ///< Written by `init`.
    /// Whether the touch gate opens by itself once the door is open. Set by the page.
    bool touchAvail_auto = false;
};

/// The door's tween table: "open_back", "open_nip", "close_back" and "close_nip", each played once.
SharedAniData doorTable();

/// Makes a new group in `parent` with the panel and then the front piece, stores them on the holder and returns it.
Ref<Group> doorMake(Group& parent, Holder& holder);

/// Puts both pictures under the engine and stores the door's table on the page's variables, which, like the context,
/// must outlive the door.
void init(Vars& vars, const Holder& holder, SharedContext& context, FlashAniAutoTarget& engine,
          const SoundHost& sounds = {});

/// The front piece swings away at once; the panel fades out after a second, and then the touch gate opens if
/// `touchAvail_auto` says so; otherwise the page opens it itself.
void open(Vars& vars, const Holder& holder, FlashAniAutoTarget& engine);

/// Shuts the touch gate at once and brings the panel and the front piece back.
void close(const Vars& vars, SharedContext& context, const Holder& holder, FlashAniAutoTarget& engine);

} // namespace tolvank::door
