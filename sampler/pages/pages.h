// The screens of the sampler's pages.
#pragma once

#include "combine/rubPaper.h"
#include "sampler/frame/sampler_screen.h"
#include "sampler/pages/cards.h"
#include "sampler/pages/toys.h"
#include "tolvankBase/figures/mySkeleton.h"
#include "tolvankBase/motion/commonPhysics.h"
#include "tolvankBase/motion/flashAniAuto.h"
#include "tolvankBase/motion/flashAniAutoSwipe.h"
#include "tolvankBase/motion/flashAniAutoTarget.h"
#include "tolvankBase/motion/itemSwipe.h"
#include "tolvankBase/motion/pinchZoom.h"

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

/// A leaf that a finger drags within limits, two hills that follow it by shares of its travel, and two baskets
/// that light up under it; a cloud follows the device's tilt.
class DragPage : public SamplerScreen {
public:
    DragPage(Page& shown, PageItems& items);

private:
    ItemSwipe swipe_{context};
};

/// A map that one finger pans and two fingers zoom; a tap without a move sets it back.
class PinchPage : public SamplerScreen {
public:
    PinchPage(Page& shown, PageItems& items);

private:
    PinchZoom pinch_{context.engine.display};
};

/// Balls inside walls, which a finger drags, and balloons pushed up from below a line.
class PhysicsPage : public SamplerScreen {
public:
    PhysicsPage(Page& shown, PageItems& items);

private:
    CommonPhysics physics_{context};
};

/// A grid of numbered boxes, and the letterbox masks that hide what lies beyond the content.
class GridPage : public SamplerScreen {
public:
    GridPage(Page& shown, PageItems& items);
};

/// The ten digits, each drawn by 20 dots.
class DigitsPage : public SamplerScreen {
public:
    DigitsPage(Page& shown, PageItems& items);
};

/// A set of birds made by the sprite factory, each switched between its sequences.
class SpritesPage : public SamplerScreen {
public:
    SpritesPage(Page& shown, PageItems& items);
};

/// A fox skeleton that wags and hops, and sparkles from a particle file.
class SkeletonPage : public SamplerScreen {
public:
    SkeletonPage(Page& shown, PageItems& items);

private:
    MySkeleton skeletons_{context.engine.display, context.log};
};

} // namespace sampler
