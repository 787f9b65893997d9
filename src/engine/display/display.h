// The tree of display objects, and its place in the window.
#pragma once

#include "engine/display/touches.h"
#include "engine/display/tweens.h"
#include "engine/paint/painter.h"
#include "engine/paint/pictures.h"
#include "engine/time/scheduler.h"

namespace engine {

class Random;

/// The content area is scaled to the largest size that fits the window, and centred in it.
class Display {
public:
    struct Setup {
        Size content;
        PixelSize window;
        const Files& files;
        const Log& log;
        Graveyard& graveyard;
        Scheduler& scheduler;
        Random& random;
    };

    explicit Display(const Setup& setup);
    ~Display();

    // What display objects draw on for their own needs.
    const Files& files;
    const Log& log;
    Graveyard& graveyard;
    Scheduler& scheduler;
    Random& random;
    Pictures pictures;

    /// Holds everything of the app's.
    const Ref<Group>& stage() const { return stage_; }
    /// Lies above the stage, for the engine's alerts.
    const Ref<Group>& overlay() const { return overlay_; }
    Tweens& tweens() { return tweens_; }
    Touches& touches() { return touches_; }

    Size contentSize() const { return content_; }
    void resize(PixelSize window);
    /// Pixels per content unit.
    float scale() const { return toPixels_.xx; }
    PixelSize pixelsFor(Size size) const { return PixelSize::of(size, scale()); }
    Point toWindow(Point content) const { return toPixels_(content); }
    Point toContent(Point window) const;

    /// The surface's size becomes the window's.
    Painter::Work paint(const Surface& surface);
    /// For when the surface has lost its pixels.
    void repaintAll() { painter_.forget(); }

private:
    Size content_;
    Transform toPixels_;
    Group root_;
    Ref<Group> stage_;
    Ref<Group> overlay_;
    Tweens tweens_;
    Touches touches_;
    Painter painter_;
    DrawList list_;
};

} // namespace engine
