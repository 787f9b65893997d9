// What a frame costs, from the display objects to the pixels.

#include "engine/display/rect.h"
#include "engine/display/text.h"
#include "engine/engine.h"

#include <benchmark/benchmark.h>

namespace engine {
namespace {

/// Shows a bitmap as an Image would, without a file.
class Picture : public Shape {
public:
    // The bitmap is made once, at the display's own pixel size for this shape, and only handed out
    // afterwards, so filling it with noise is no part of a frame's cost.
    Picture(Display& display, Frame frame, bool opaque) : Shape(display, frame) {
        auto bitmap = std::make_shared<Bitmap>(display.pixelsFor(size()));
        for (Pixel& pixel : bitmap->pixels())
            pixel = Color{display.random.fraction(), 0.5f, 0.2f, opaque ? 1 : display.random.fraction()}.pixel();
        // Set by hand, and it has to agree with the pixels: true only where each was given an
        // alpha of 1 above.
        bitmap->opaque = opaque;
        bitmap_ = std::move(bitmap);
    }

private:
    const SharedBitmap& bitmap() override { return bitmap_; }

    SharedBitmap bitmap_;
};

// Centre first, then size: this covers 0 to 1280 across and 0 to 800 down.
constexpr Frame fullScreen{640, 400, 1280, 800};

// A stage with an opaque picture behind everything, and the loop that times its frames. Each
// member is initialised from those above it, setup then engine then stage, so their order matters.
struct Theatre {
    /// The content is 1280 x 800 whatever the window's size.
    explicit Theatre(PixelSize window = {1280, 800}) : setup{.window = window} { stage.add<Picture>(fullScreen, true); }

    /// `change` is told a fraction that differs from frame to frame.
    void measure(benchmark::State& state, const char* target, const std::function<void(float)>& change) {
        // The first paint covers the whole screen; done here, it stays out of the timing.
        engine.display.paint(screen.surface());
        int frame = 0;
        double painted = 0;
        for (auto _ : state) {
            // From 1/32 to 30/32, as frame 29 gives 30/32 and frame 30 gives 1/32. It reaches
            // neither 0 nor 1, so a fade stays translucent and a zoom stays above full size.
            change(static_cast<float>(++frame % 30 + 1) / 32);
            engine.advance(16ms);
            painted += engine.display.paint(screen.surface()).itemsPainted;
        }
        // The sum is divided by the number of iterations, which gives the items painted per frame.
        state.counters["painted"] = {painted, benchmark::Counter::kAvgIterations};
        state.SetLabel(target);
    }

    /// Buttons of a plate, a sign and a label: 300 objects, not counting their groups.
    Ref<Group> addButtons() {
        const auto buttons = stage.add<Group>();
        for (int i = 0; i < 100; ++i) {
            const auto button = buttons->add<Group>();
            // Ten to a row, by whole-number division: button 37 is at x = 7 * 120 + 70 = 910 and y
            // = 3 * 75 + 50 = 275.
            button->moveTo({static_cast<float>(i % 10 * 120 + 70), static_cast<float>(i / 10 * 75 + 50)});
            button->add<Rect>(Frame{0, 0, 110, 66}, white, 12);
            button->add<Picture>(Frame{0, -10, 40, 40}, false);
            button->add<Text>(fmt::format("Folk tale number {}", i), Point{0, 20}, TextStyle{.size = 11}, black);
        }
        return buttons;
    }

    const Engine::Setup setup;
    Engine engine{setup};
    Group& stage = *engine.display.stage();
    Bitmap screen{setup.window};
};

/// At the size of `range(0)` x `range(1)`.
void copyingAFrame(benchmark::State& state) {
    Theatre theatre({static_cast<int>(state.range(0)), static_cast<int>(state.range(1))});
    // Nothing on the stage changes here, so the whole repaint has to be asked for in each frame.
    theatre.measure(state, "for comparison", [&](float) { theatre.engine.display.repaintAll(); });
}

void fadingAPicture(benchmark::State& state) {
    Theatre theatre;
    const auto picture = theatre.stage.add<Picture>(Frame{640, 267, 801, 534}, true);
    theatre.measure(state, "target: 2000 us", [&](float way) { picture->alpha = way; });
}

void restingWith300Objects(benchmark::State& state) {
    Theatre theatre;
    theatre.addButtons();
    theatre.measure(state, "target: 50 us, nothing painted", [](float) {});
}

void scrolling300Objects(benchmark::State& state) {
    Theatre theatre;
    const auto buttons = theatre.addButtons();
    // Steps of 1/32 times 64 are whole numbers, from 2 to 60. The place is set afresh rather than
    // added to, so the buttons do not drift away.
    theatre.measure(state, "target: 12000 us", [&](float way) { buttons->x = 64 * way; });
}

void zoomingTheScreen(benchmark::State& state) {
    Theatre theatre;
    const auto page = theatre.stage.add<Picture>(fullScreen, true);
    theatre.measure(state, "target: 12000 us", [&](float way) { page->setScale(1 + way); });
}

void warpingTheScreen(benchmark::State& state) {
    Theatre theatre;
    const auto page = theatre.stage.add<Picture>(fullScreen, true);
    theatre.measure(state, "target: 12000 us", [&](float way) {
        // The first two points stay put. The last two go left by at most 18.75 and, in opposite
        // directions, up or down by at most 112.5.
        page->path = {{{}, {}, {-20 * way, 120 * way}, {-20 * way, -120 * way}}};
    });
}

// Nine repetitions with only their aggregates shown, the median among them, so that one disturbed
// repetition weighs little.
void medianOfNine(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMicrosecond)->MinTime(0.1)->Repetitions(9)->DisplayAggregatesOnly();
}

BENCHMARK(copyingAFrame)->Args({1280, 800})->Args({2560, 1600})->Apply(medianOfNine);
BENCHMARK(fadingAPicture)->Apply(medianOfNine);
BENCHMARK(restingWith300Objects)->Apply(medianOfNine);
BENCHMARK(scrolling300Objects)->Apply(medianOfNine);
BENCHMARK(zoomingTheScreen)->Apply(medianOfNine);
BENCHMARK(warpingTheScreen)->Apply(medianOfNine);

} // namespace
} // namespace engine
