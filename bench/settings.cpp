/*
 * Times Settings::read() on a record whose record_data is filled in every place, stored once
 * before the loop so that only the reads are measured.
 */
#include "tolvankBase/services/settings.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

using namespace tolvank;

/// With the file at its largest: every book has been opened.
void settingsReadThatChangesNothing(benchmark::State& state) {
    // The process id in the name keeps benchmarks that run side by side out of each other's files.
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("quillomar-bench-{}", ::getpid());
    const Files files({.documents = folder});
    const Log log([](std::string_view) {});
    Settings settings(files, log, "en");
    RecordData opened;
    opened.values.fill(RecordSet{});
    settings.put(setting::record_data, opened);

    for (auto _ : state)
        benchmark::DoNotOptimize(settings.read());
    state.SetLabel("target: 1 ms");
    std::filesystem::remove_all(folder);
}
BENCHMARK(settingsReadThatChangesNothing)->Unit(benchmark::kMillisecond);

} // namespace
