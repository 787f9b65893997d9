// Particle emitters from description files.
#pragma once

#include "engine/animation/emitter.h"
#include "engine/display/group.h"

namespace tolvank {

/// A new emitter in the group, from the file (a resource unless it names another folder); none, after a log line,
/// when the file cannot be read.
engine::Ref<engine::Emitter> newEmitter(engine::Group& into, const engine::Files& files, const engine::File& file,
                                        const engine::Log& log);

} // namespace tolvank
