// What a book's archive costs: the time to pack it, on the cores that the program may use, and its weight.

#include "press/archive/zip.h"
#include "press/base/disk.h"
#include "press/base/parallel.h"
#include "press/base/program.h"
#include "press/commands/commands.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using namespace press;

/// Book 27 has 36 parts; book 29 is the longest tale; book 5 has scenes of its own.
void packBook(benchmark::State& state, int book, bool voicesKept) {
    const Sources sources{.tales = QUILLOMAR_SOURCES "/tales", .art = QUILLOMAR_SOURCES "/art"};
    const WorkFolder folder;
    const auto illustrate = illustrateFrom(sources);
    std::filesystem::path archive;
    // A first, untimed pack into "warm" fills the cache that the timed ones then use, so they find
    // the voices already made.
    if (voicesKept)
        archive = Packer(sources, folder / "warm", folder / "cache", illustrate).book(book);

    // "out" is emptied before each round. The cache is emptied only when the voices are not to be
    // kept, so that each round of a `saying` run has to make them anew. Neither deletion is timed.
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(folder / "out");
        if (!voicesKept)
            std::filesystem::remove_all(folder / "cache");
        state.ResumeTiming();
        archive = Packer(sources, folder / "out", folder / "cache", illustrate).book(book);
    }

    const auto entries = unzipped(readWhole(archive));
    const auto pictures =
        std::ranges::count_if(entries, [](const auto& entry) { return entry.name.ends_with(".png"); });
    // Each picture counts as one second of the tale, and 4 are added: 96 pictures give 100
    // seconds. An archive of 17,408,000 bytes is 17,000 KB, and would then weigh 170 KB a second.
    const auto seconds = static_cast<double>(pictures + 4);
    state.counters["KB per second of tale"] = static_cast<double>(std::filesystem::file_size(archive)) / 1024 / seconds;
    state.counters["seconds of tale"] = seconds;
    state.counters["cores"] = static_cast<double>(coreCount());
    // The target is only shown beside the result; missing it does not fail the run.
    state.SetLabel(book == 29   ? "target: 15 s on 8 cores, 170 KB a second"
                   : book == 27 ? "target: 6 s on 8 cores, 170 KB a second"
                                : "target: 170 KB a second");
}

// A fixed two rounds, because one pack takes seconds.
BENCHMARK_CAPTURE(packBook, book27_saying, 27, false)->Unit(benchmark::kSecond)->Iterations(2);
BENCHMARK_CAPTURE(packBook, book27_voicesKept, 27, true)->Unit(benchmark::kSecond)->Iterations(2);
BENCHMARK_CAPTURE(packBook, book29_saying, 29, false)->Unit(benchmark::kSecond)->Iterations(2);
BENCHMARK_CAPTURE(packBook, book29_voicesKept, 29, true)->Unit(benchmark::kSecond)->Iterations(2);
BENCHMARK_CAPTURE(packBook, book5_voicesKept, 5, true)->Unit(benchmark::kSecond)->Iterations(2);

} // namespace
