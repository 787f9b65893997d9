// What the shelf costs: building it with its 41 cards, and a frame while a finger scrolls it.

#include "app/story_app.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

namespace {

using namespace tolvank;

struct ShelfOnScreen {
    /// Without `onShelf`, it waits on the effect-sound screen, and has shown no card yet.
    explicit ShelfOnScreen(bool onShelf = true) {
        if (!onShelf) {
            // An ofstream creates no folder, so without this both writes would fail silently. They
            // come before the shell starts, which is too late to lay them down.
            std::filesystem::create_directories(folder / "documents");
            std::ofstream(folder / "documents/jsonDataFile.json") << R"({"effectDownloaded": 0})";
            std::ofstream(folder / "documents/startJsonCheck.txt");
        }
        // value() throws when no library could be read, which ends the run here. Afterwards the
        // member holds only a moved-from library.
        shell.emplace(engine, std::move(library.value()));
        app::startStoryApp(*shell, {"http://127.0.0.1:1", "http://127.0.0.1:1"});
        engine.advance(8000ms);
        engine.display.paint(screen.surface());
    }
    ~ShelfOnScreen() {
        // Members are destroyed after this body, so without the reset the shell would still be
        // alive while its folder is removed.
        shell.reset();
        std::filesystem::remove_all(folder);
    }

    // Members are initialized in the order they are declared: the engine needs the folder, and the
    // library is read through the engine. Keep this order.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("quillomar-bench-{}", ::getpid());
    Engine engine{{.folders = {.resources = QUILLOMAR_RESOURCES,
                               .documents = folder / "documents",
                               .temporary = folder / "temporary"},
                   .log = Log([](std::string_view) {})}};
    std::optional<Library> library = Library::read(engine.files, engine.log);
    std::optional<app::Shell> shell;
    Bitmap screen{{1280, 800}};
};

void shelfBuild(benchmark::State& state) {
    ShelfOnScreen shelf;
    double painting = 0;
    for (auto _ : state) {
        shelf.shell->context.navigation.cleanGo(pageName::main);
        shelf.engine.advance(1ms);
        state.PauseTiming();
        // The paint is kept out of the benchmark's own time and measured by a second clock, so the
        // building and the first paint are reported apart.
        const auto start = std::chrono::steady_clock::now();
        shelf.engine.display.paint(shelf.screen.surface());
        painting += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.ResumeTiming();
    }
    // kAvgIterations divides the sum by the iterations: 10 paints that took 120 ms together are
    // reported as 12.
    state.counters["first_paint_ms"] = {painting, benchmark::Counter::kAvgIterations};
    state.SetLabel("41 cards; target: 60 ms");
}
BENCHMARK(shelfBuild)->Unit(benchmark::kMillisecond);

/// The first visit, when no card has been read from its file yet.
void shelfFirstBuild(benchmark::State& state) {
    double painting = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new engine and shell for each iteration, since one visit would leave the cards read
        // for the next. The set-up runs while timing is paused.
        std::optional<ShelfOnScreen> shelf(std::in_place, false);
        state.ResumeTiming();
        shelf->shell->context.navigation.cleanGo(pageName::main);
        shelf->engine.advance(1ms);
        // Unlike in shelfBuild, timing goes on here, so this paint counts both in the benchmark's
        // time and in its own counter.
        const auto start = std::chrono::steady_clock::now();
        shelf->engine.display.paint(shelf->screen.surface());
        painting += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        // Left to the closing brace, the fixture would be destroyed after timing resumes, and
        // removing its folder would be counted.
        shelf.reset();
        state.ResumeTiming();
    }
    state.counters["first_paint_ms"] = {painting, benchmark::Counter::kAvgIterations};
    state.SetLabel("41 cards, with the first paint; target: 60 ms");
}
BENCHMARK(shelfFirstBuild)->Unit(benchmark::kMillisecond)->Iterations(5);

/// A frame in which nothing moves, as the shelf at rest has sixty times a second: what is drawn is compared with the
/// frame before, and nothing is painted.
void shelfAtRest(benchmark::State& state) {
    ShelfOnScreen shelf;
    // Three more seconds of engine time and one paint come before the loop, so that the first
    // measured frame has a settled one to be compared with.
    shelf.engine.advance(3000ms);
    shelf.engine.display.paint(shelf.screen.surface());
    double painted = 0;
    for (auto _ : state) {
        shelf.engine.advance(16ms);
        painted += shelf.engine.display.paint(shelf.screen.surface()).itemsPainted;
    }
    state.counters["painted"] = {painted, benchmark::Counter::kAvgIterations};
    state.SetLabel("target: 0.15 s of CPU in 20 s, with the window's share");
}
BENCHMARK(shelfAtRest)->Unit(benchmark::kMicrosecond);

void scrollFrame(benchmark::State& state) {
    ShelfOnScreen shelf;
    shelf.engine.advance(1000ms);
    shelf.engine.touch(TouchPhase::began, {640, 700});
    float y = 700;
    float way = -23;
    double worst = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        y += way;
        // The turn takes effect in the next frame. From 700, 24 steps of 23 lead to 148, which is
        // below 150, so the next is 171; on the way down the screen 769 turns back to 746. One
        // step always leads back inside, so the direction cannot flip twice in a row.
        if (y < 150 || y > 750)
            way = -way;
        shelf.engine.touch(TouchPhase::moved, {640, y});
        shelf.engine.advance(16ms);
        shelf.engine.display.paint(shelf.screen.surface());
        // The slowest frame is kept because a single stutter would vanish in the average.
        worst = std::max(worst,
                         std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    shelf.engine.touch(TouchPhase::ended, {640, y});
    state.counters["worst_ms"] = worst;
    state.SetLabel("target: 4 ms");
}
BENCHMARK(scrollFrame)->Unit(benchmark::kMillisecond);

} // namespace
