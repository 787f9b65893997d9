#include "engine/base/graveyard.h"

#include <utility>

namespace engine {

void Graveyard::clear() {
    // A destructor may bury something else.
    while (!buried_.empty())
        for (auto& thing : std::exchange(buried_, {}))
            thing.reset();
}

} // namespace engine
