// The screens of the sampler's pages.
#pragma once

#include "combine/rubPaper.h"
#include "sampler/frame/sampler_screen.h"
#include "tolvankBase/motion/flashAniAuto.h"
#include "tolvankBase/motion/flashAniAutoSwipe.h"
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

/// A knob on a rail that drives the sun and a flower through their cuts.
class HandlePage : public SamplerScreen {
public:
    HandlePage(Page& shown, PageItems& items);

private:
    FlashAniAutoTarget engine_{context};
    combine::rubPaper::Funcs funcs_;
};

/// A bee that flies a timeline: a stream, an endless round and a touch segment.
class TimelinePage : public SamplerScreen {
public:
    TimelinePage(Page& shown, PageItems& items);

private:
    std::shared_ptr<TimelineState> timeline_ = std::make_shared<TimelineState>();
};

/// A day that a finger scrubs through, hour by hour.
class SwipePage : public SamplerScreen {
public:
    SwipePage(Page& shown, PageItems& items);

private:
    MoveAll rows_;
};

} // namespace sampler
