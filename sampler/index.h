// The sampler's first page: a plain index of the others.
#pragma once

#include "sampler/frame/sampler_screen.h"

namespace sampler {

class IndexScreen : public SamplerScreen {
public:
    IndexScreen(Page& shown, PageItems& items);
};

} // namespace sampler
