// The screens of the sampler's pages.
#pragma once

#include "sampler/frame/sampler_screen.h"
#include "tolvankBase/motion/flashAniAutoTarget.h"

namespace sampler {

/// The twenty curves, each drawn and each played on a ball by the engine.
class EasingPage : public SamplerScreen {
public:
    EasingPage(Page& shown, PageItems& items);

private:
    FlashAniAutoTarget engine_{context};
};

/// A stream with repeats and callbacks, a patched step, and a card that a finger drags through force mode.
class TweenPage : public SamplerScreen {
public:
    TweenPage(Page& shown, PageItems& items);

private:
    FlashAniAutoTarget engine_{context};
};

/// Cards that come out of hiding as the column scrolls past them.
class RevealPage : public SamplerScreen {
public:
    RevealPage(Page& shown, PageItems& items);

private:
    FlashAniAutoTarget engine_{context};
};

} // namespace sampler
