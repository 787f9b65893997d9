// What a frame of a turning page costs on a whole screen of 1280 x 800: the page-turn engine's slide, and the masked
// page curl under a finger. And how closely the read-along highlight follows the narration that is played.
#include "app/shell.h"
#include "combine/pageCurl.h"
#include "textData/line_times.h"
#include "tolvankBase/book/pageCurl_main.h"
#include "tolvankBase/book/sounds.h"
#include "tolvankBase/text/textBox_2.h"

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

/// The sampler's picture book: its pages with words, its three voices.
constexpr int firstSpokenPage = 4, lastSpokenPage = 12, bookGap = 10;
constexpr std::array bookVoices{Language::ch, Language::en, Language::ko};

// Each page read whole in each voice, the clock moved a millisecond at a time: when a line lights, how far the sound
// being played is from that line's time. The time is not the wall clock's: the figure is the worst gap seen.
void aLineLightingUp(benchmark::State& state) {
    Bench bench;
    SharedContext& context = bench.context();
    const auto times = textData::readLineTimes(context.engine.files, context.log, "effect/talebook/lines.json");
    if (!times) {
        state.SkipWithError("the picture book is not made");
        return;
    }
    context.book.pageGap = bookGap;
    context.book.readStyle = ReadStyle::by;
    Milliseconds worst{};
    int lines = 0, unlit = 0;
    for (auto _ : state)
        for (const auto voice : bookVoices)
            for (int page = firstSpokenPage; page <= lastSpokenPage; ++page) {
                context.settings.put(setting::voice, voice);
                context.settings.put(setting::text, voice);
                const auto& at = times->of(voice, page - 2);
                if (at.size() < 2)
                    continue;
                // As a page change does: the sounds of the page before end and leave the stash.
                context.audioStash.soundsAway(context.engine.mixer, context.log);
                Sounds sounds(context);
                std::vector<std::string> names{fmt::format("p{}_{}", page, code(voice))};
                const auto clip = fmt::format("effect/talebook/{}.mp3", names.front());
                sounds.prepareSounds({.etcSound = names, .bookGap = "talebook/"}, page);
                sounds.fillSound({{.stashPosition = 1}});
                ReadAlongPage read{.page = page + bookGap,
                                   .soundTag = [](const std::string&) { return std::optional<int>(1); },
                                   .makeSound = [&](int n, Milliseconds delay) { sounds.makeSound(n, delay); }};
                auto& language = voice == Language::ch ? read.ch : voice == Language::ko ? read.ko : read.en;
                language.text_positions = at;
                for (std::size_t line = 1; line < at.size(); ++line) {
                    language.lines.push_back({.text = bench.stage.add<Text>("", Point{})});
                    language.map.push_back({.first = static_cast<int>(line), .count = 1});
                }
                const auto shown = language.lines;
                ReadAlongText readAlong(context, std::move(read));
                readAlong.check_autoPlay();
                std::vector<bool> lit(shown.size());
                for (Milliseconds waited{}; waited < at.back() + 2s; waited += 1ms) {
                    bench.engine.advance(1ms);
                    const auto playing = bench.engine.mixer.playing(2);
                    for (std::size_t line = 0; line < shown.size(); ++line)
                        if (!lit[line] && shown[line].text->color == ReadAlongText::magenta && playing &&
                            playing->sound.file().name == clip) {
                            lit[line] = true;
                            ++lines;
                            worst = std::max(worst, std::chrono::abs(playing->position - at[line]));
                        }
                }
                unlit += static_cast<int>(std::ranges::count(lit, false));
                for (const auto& line : shown)
                    line.text->removeSelf();
            }
    state.counters["worst gap ms"] = static_cast<double>(worst.count());
    state.counters["lines"] = lines;
    state.counters["unlit"] = unlit;
    state.SetLabel("target: at most 30 ms");
}

BENCHMARK(aPageTurning)->Unit(benchmark::kMicrosecond)->MinTime(0.1)->Repetitions(9)->DisplayAggregatesOnly();
BENCHMARK(aPageCurling)->Unit(benchmark::kMicrosecond)->MinTime(0.1)->Repetitions(9)->DisplayAggregatesOnly();
BENCHMARK(aLineLightingUp)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
