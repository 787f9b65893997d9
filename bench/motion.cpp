/*
 * Times one 10 ms step of the scheduler over many moving objects and counts the heap allocations
 * made during it. The global `operator new` is replaced by one that adds to an atomic counter, and
 * the benchmark reads that counter before and after each step. A single allocation in any step
 * marks the run as an error. Three object counts are run, so that the growth of the cost can be
 * held against a straight line.
 */
#include "engine/display/rect.h"
#include "engine/engine.h"
#include "tolvankBase/motion/flashAniAutoTarget.h"
#include "tolvankBase/services/timer_stash.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> allocations{0};

} // namespace

// Counts for the whole program, the benchmark library included, which is why only differences are
// used. Relaxed order is enough, as the count guards no other data. `malloc(0)` may return null,
// which would pass for a failure, so one byte is asked for instead.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}
// Both forms of delete must stay with `free`, since the memory comes from `malloc`.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

using namespace tolvank;

/// One 10 ms tick of objects under the engine, half of them playing an endless stream and half springing after a
/// target in force mode with their corners leaning.
void motionTick(benchmark::State& state) {
    engine::Engine engine({.log = Log([](std::string_view) {})});
    TimerStash timerStash(engine.scheduler);
    FlashAniAutoTarget motion(timerStash, engine.scheduler, engine.log);
    // One table shared by all the objects that play the stream.
    const auto table = std::make_shared<AniData>(AniData{
        .aniStream = {{.name = "sway", .first = 1, .last = 2, .repeats = 0}},
        .steps = {{.e = EaseCode::ioe, .t = 700ms, .x = 40, .r = 10, .xs = 1.2f},
                  {.e = EaseCode::ob, .t = 500ms, .y = -30, .a = 0.5f}},
    });
    const auto count = static_cast<int>(state.range(0));
    auto layer = engine.display.stage()->add<Group>();
    for (int i = 0; i < count; ++i) {
        auto box = named(fmt::format("item_{}", i), layer->add<Rect>(Frame{float(i % 40) * 30, float(i / 40), 20, 20}));
        Motion& fields = motion.init(box);
        motion.follow(box);
        // Even numbers play the stream; odd ones go on to the force mode below.
        if (i % 2 == 0) {
            motion.readyGo(box, table, "sway");
            continue;
        }
        fields.status = Status::force;
        fields.moreXY = true;
        fields.pathWay = PathWay::wayX;
        fields.pathSpringX = 3;
        fields.targetsFromLeft = {1, -1, 1, 1, -1, -1, -1, 1};
        motion.forceCont(box, {.x = box->x + 100, .y = box->y + 50});
    }
    engine.scheduler.advance(100ms); // Every object under way, and the timers' diary at its size.

    long allocated = 0;
    for (auto _ : state) {
        const long before = allocations.load(std::memory_order_relaxed);
        // The counter is read right around this call, so what the benchmark library allocates
        // between steps is left out.
        engine.scheduler.advance(10ms);
        allocated += allocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["allocations per tick"] =
        benchmark::Counter(static_cast<double>(allocated) / static_cast<double>(state.iterations()));
    state.SetComplexityN(count);
    state.SetLabel("target at 1000: 0.5 ms, no allocation");
    if (allocated != 0)
        state.SkipWithError("a tick allocated memory");
}
BENCHMARK(motionTick)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

} // namespace
