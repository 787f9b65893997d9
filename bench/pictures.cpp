// The pictures of a whole book, as the pack makes them: every part at once, spread over the cores.

#include "press/base/parallel.h"
#include "press/picture/illustrator.h"
#include "press/tale/tale_file.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <atomic>

namespace {

using namespace press;

constexpr int lastPartSeconds = 8; // What the narration of the last part might last.

/// With `range(1)`, the parts are taken again and again until there are that many.
void bookPictures(benchmark::State& state) {
    const auto tale = readTale(QUILLOMAR_SOURCES "/tales", static_cast<int>(state.range(0)));
    const Illustrator illustrator(tale, QUILLOMAR_SOURCES "/art");
    std::vector<std::pair<int, int>> parts; // Number and seconds.
    const auto wanted = static_cast<std::size_t>(state.range(1));
    do {
        for (int part = Tale::titlePart; part <= tale.partCount() && (wanted == 0 || parts.size() < wanted); ++part) {
            const int start = tale.part(part).cue->second;
            const int end = part < tale.partCount() ? tale.part(part + 1).cue->second : start + lastPartSeconds;
            parts.emplace_back(part, std::max(1, end - start));
        }
    } while (parts.size() < wanted);
    std::atomic<std::size_t> bytes = 0, frames = 0;
    for (auto _ : state) {
        bytes = frames = 0;
        forEachInParallel(parts, [&](const std::pair<int, int>& part) {
            for (const auto& picture : illustrator.pictures(part.first, part.second)) {
                bytes += picture.size();
                ++frames;
            }
        });
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["KB_per_frame"] = static_cast<double>(bytes) / 1000 / static_cast<double>(frames);
    state.SetLabel(fmt::format("{} parts; target: 36 parts in 6 s with the sounds, 170 KB a second", parts.size()));
}
BENCHMARK(bookPictures)
    ->Args({5, 0})
    ->Args({59, 0})
    ->Args({64, 0})
    ->Args({5, 36})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace
