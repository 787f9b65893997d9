/*
 * Reads an emitter description and, when that succeeds, moves the data into a new emitter added to
 * the given group.
 */
#include "tolvankBase/figures/particleDesigner.h"

#include "engine/animation/emitter_data.h"

namespace tolvank {

using namespace engine;

Ref<Emitter> newEmitter(Group& into, const Files& files, const File& file, const Log& log) {
    auto data = EmitterData::read(files, file, log);
    if (!data)
        return {};
    return into.add<Emitter>(std::move(*data));
}

} // namespace tolvank
