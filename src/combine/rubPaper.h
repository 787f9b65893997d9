// The drag-to-keyframe handle's page adapter: puts a handle under the tween-and-force engine and gives the page the
// operations that drive it.
//
// The page fills the handle's `DragHandle` first (followers, their cuts, the axis, the step and how far it may go),
// then:
//
//     auto funcs = combine::rubPaper::move(engine, {}, knob);
//     funcs.ani_init();    // the followers stand on cut 1
//     funcs.planet_drag(); // from now on a finger drags the knob, and the followers follow it
#pragma once

#include "tolvankBase/motion/flashAniAutoTarget.h"
#include "tolvankBase/motion/rubPaper.h"

namespace tolvank::combine::rubPaper {

/// What `move` adds to the page's operations.
struct Funcs {
    std::function<void()> drag_began, drag_move, drag_end;
    /// Makes the handle draggable: a finger moves it along its axis within its bounds.
    std::function<void()> planet_drag;
    /// Puts the followers under the engine on their first cut (in the corner form, on the handle's `step`).
    std::function<void()> ani_init;
    /// Plays the stream "go" of `ani_drag` on the handle.
    std::function<void()> dragBack_auto;
};

/// The handle's rest position is where it stands now. `ani_drag` is the page's own tween table for `dragBack_auto`.
Funcs move(FlashAniAutoTarget& engine, SoundHost sounds, const Ref<>& handle, const SharedAniData& ani_drag = {});

} // namespace tolvank::combine::rubPaper
