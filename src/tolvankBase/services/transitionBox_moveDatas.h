// Ready-made descriptions for the tween runner.
#pragma once

#include "tolvankBase/services/transitionBox_target.h"

namespace tolvank::moveData {

/// The press bounce.
inline const MoveData touched{{.t = 100ms, .xs = 1.1f, .ys = 1.1f, .e = Ease::outQuad},
                              {.t = 100ms, .e = Ease::outQuad, .d = 100ms}};

/// A button's look while it is held, and its way back.
inline const MoveData pressed{{.t = 100ms, .xs = 0.9f, .ys = 0.9f, .e = Ease::outExpo}};
inline const MoveData released{{.t = 300ms, .e = Ease::outQuint}};

} // namespace tolvank::moveData
