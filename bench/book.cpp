// What a frame of a turning page costs on a whole screen of 1280 x 800: the page-turn engine's slide, and the masked
// page curl under a finger.
#include "app/shell.h"
#include "combine/pageCurl.h"
#include "tolvankBase/book/pageCurl_main.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

using namespace tolvank;

struct Bench {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("quillomar-bench-{}", ::getpid());
    Engine engine{{.folders = {.resources = QUILLOMAR_RESOURCES,
                               .documents = folder / "documents",
                               .temporary = folder / "temporary"},
                   .log = Log([](std::string_view) {})}};
    std::optional<app::Shell> shell;
    Group& stage = *engine.display.stage();
    Bitmap screen{{1280, 800}};

    Bench() { shell.emplace(engine, std::move(Library::read(engine.files, engine.log).value())); }
    ~Bench() {
        shell.reset();
        std::filesystem::remove_all(folder);
    }
    SharedContext& context() { return shell->context; }
    void frame() {
        engine.advance(16ms);
        engine.display.paint(screen.surface());
    }
};

void aPageTurning(benchmark::State& state) {
    Bench bench;
    Group& stage = bench.stage;
    PageLayers layers{.curl = {}, .masked = stage.add<Group>()};
    layers.back = stage.add<Group>();
    layers.back->toBack();
    layers.front = layers.masked->add<Group>();
    layers.backFace = stage.add<Group>();
    layers.curl = stage.add<Group>();
    layers.hideOnDrag = stage.add<Group>();
    layers.hint = stage.add<Group>();
    std::optional<PageCurlMain> turner;
    turner.emplace(bench.context(), PageTurnOptions{.layers = layers, .pageMoves = {{2, {}}, {3, {}}}});
    turner->goTo(2);
    bench.frame();
    int frame = 0;
    for (auto _ : state) {
        // Across the whole slide, from just lifted to nearly over, a slide step a frame.
        turner->pageCurl_act(-20 - static_cast<float>(++frame * 10 % 1240));
        bench.frame();
    }
    state.SetLabel("target: 12000 us");
    turner.reset();
}

void aPageCurling(benchmark::State& state) {
    Bench bench;
    SharedContext& context = bench.context();
    bench.stage.add<Image>(File{"images/p4_pagein.png"}, wholeScreen);
    const Ref<Group> over = bench.stage.add<Group>();
    FlashAniAutoTarget motion(context);
    context.book.beforePage = 3;
    const auto curl = combine::pageCurl::move(context, motion, {.group = over, .page = 4, .prefix = "tale"});
    curl.table.dragBack->width = 2 * W;
    curl.table.dragBack->height = 2 * H;
    curl.table.dragBack->isHitTestable = true;
    bench.frame();
    bench.engine.touch(TouchPhase::began, {1000, 400});
    int frame = 0;
    for (auto _ : state) {
        // Back and forth across most of a step, as a finger that turns the page and thinks better of it.
        const float way = static_cast<float>(std::abs(++frame % 60 - 30)) / 30;
        bench.engine.touch(TouchPhase::moved, {1000 - 280 * way, 400});
        bench.frame();
    }
    state.SetLabel("target: 12000 us");
}

BENCHMARK(aPageTurning)->Unit(benchmark::kMicrosecond)->MinTime(0.1)->Repetitions(9)->DisplayAggregatesOnly();
BENCHMARK(aPageCurling)->Unit(benchmark::kMicrosecond)->MinTime(0.1)->Repetitions(9)->DisplayAggregatesOnly();

} // namespace
