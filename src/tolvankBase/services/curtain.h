// The black bars around the content area, and the hand-over to the first page.
#pragma once

#include "tolvankBase/services/shared_context.h"

namespace tolvank::curtain {

/// Adds the four bars to the group.
void init(const Ref<Group>& group);

/// Runs `then` after 1.6 times the duration, behind a white veil that comes and goes meanwhile. With 0, that is as soon
/// as the current event is over.
void movieStart(SharedContext& context, std::function<void()> then, Milliseconds duration = 0ms);

} // namespace tolvank::curtain
