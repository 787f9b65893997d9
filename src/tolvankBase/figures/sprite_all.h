// A page's register of sprite sets, which the pre-create hook seeds and `spriteGet` fills.
#pragma once

#include "engine/display/ref.h"

#include <map>
#include <string>
#include <vector>

namespace tolvank {

struct SpriteAll {
    int thisSpriteCount = 0;        ///< How many sets have been made.
    std::vector<std::string> names; ///< The sets, in the order in which they are to be made.
    std::map<std::string, std::vector<engine::Ref<>>> sets;
};

} // namespace tolvank
