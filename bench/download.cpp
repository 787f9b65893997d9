// Fetching and unpacking a book, against curl and unzip on the same archive from the same server in the same run.

#include "bench/memory.h"
#include "engine/engine.h"
#include "textData/file_names.h"
#include "tolvankBase/net/downloadData.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <unistd.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using namespace tolvank;
using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

using bench::peakMiB;
using bench::resetPeak;

/// A book of `megabytes` as the press packs it: pictures and clips that do not compress, stored.
std::string bookArchive(const fs::path& folder, int megabytes) {
    const auto source = folder / "source";
    // The fixed seed gives the same pictures in every run, so both benchmarks fetch the same
    // content for a given size.
    std::mt19937 chance(7);
    std::string bytes(100'000, 0);
    // Ten pictures of 100,000 bytes make a megabyte: 8 gives 80 pictures.
    for (int picture = 0; picture < megabytes * 10; ++picture) {
        for (auto& byte : bytes)
            byte = static_cast<char>(chance());
        const auto name = source / textData::pictureFile(1, textData::firstBookPicture + picture);
        fs::create_directories(name.parent_path());
        std::ofstream(name, std::ios::binary) << bytes;
    }
    // The clip takes the bytes of the last picture again, which adds another 100,000 to the
    // archive.
    const auto clip = source / textData::presenceFile(1);
    fs::create_directories(clip.parent_path());
    std::ofstream(clip, std::ios::binary) << bytes;
    const auto archive = folder / "001.zip";
    // The `cd` makes the entry names start at "effect" instead of at the root of the disk. It also
    // means that the archive's path must be absolute, and the quotes hold only for paths without a
    // single quote in them. `-0` stores without compressing.
    const auto command = fmt::format("cd '{}' && zip -q -0 -r '{}' effect", source.string(), archive.string());
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("zip failed");
    fs::remove_all(source);
    std::ifstream in(archive, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Serves one archive from a thread of its own for as long as it lives. Members are initialised in
// the order of their declaration, so `folder` must stay above `archive`, whose making writes into
// it.
struct Bench {
    explicit Bench(int megabytes) : archive(bookArchive(folder, megabytes)) {
        server.Get("/001.zip", [this](const httplib::Request&, httplib::Response& response) {
            // Straight from memory, so that the server adds nothing to what the client needs.
            response.set_content_provider(archive.size(), "application/zip",
                                          [this](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                              // At most 64 KiB a call. The library calls again
                                              // with a later offset until the whole length is
                                              // sent, so a short write here is not an error.
                                              sink.write(archive.data() + offset,
                                                         std::min<std::size_t>(length, 1 << 16));
                                              return true;
                                          });
        });
        // The system picks a free port. Binding comes before the thread starts, so that `port` is
        // settled when `url` is first asked for.
        port = server.bind_to_any_port("127.0.0.1");
        listening = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::sleep_for(1ms);
    }
    ~Bench() {
        // `stop` makes `listen_after_bind` return. Without it the join would wait for ever.
        server.stop();
        listening.join();
        fs::remove_all(folder);
    }

    std::string url() const { return fmt::format("http://127.0.0.1:{}/001.zip", port); }

    // In memory where there is a place for it: a sync then costs nothing, and the comparison leaves the disk aside.
    const fs::path folder = (fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
                            fmt::format("quillomar-bench-{}", ::getpid());
    const std::string archive;
    httplib::Server server;
    int port = 0;
    std::jthread listening;
};

/// The app's way: the transfer and the unpacking on their own threads, while the app's thread draws its frames.
void fetchAndUnpack(benchmark::State& state) {
    // Declared before the engine and so destroyed after it: the server and the folder are still
    // there while the engine closes down.
    Bench bench(static_cast<int>(state.range(0)));
    Engine engine({.folders = {.documents = bench.folder / "documents", .temporary = bench.folder / "temporary"},
                   .log = Log([](std::string_view) {})});
    double longestFrame = 0;
    double growth = 0;
    for (auto _ : state) {
        resetPeak();
        // Straight after the reset the peak is what is resident now, which makes it the base that
        // the growth is counted from.
        const double before = peakMiB();
        bool done = false;
        // The handles live outside the callbacks, because the unpacking is started inside the
        // transfer's callback and goes on after that has returned.
        Task transfer;
        Task unpacking;
        // The end of the transfer starts the unpacking, and the end of the unpacking sets `done`,
        // which ends the loop below. `done` is a plain bool, so both callbacks have to run on the
        // thread that loops here.
        transfer = engine.http.download(bench.url(), {"001.zip", Folder::temporary}, [&](const DownloadEvent& event) {
            if (event.phase == DownloadEvent::Phase::error)
                throw std::runtime_error(event.error);
            if (event.phase == DownloadEvent::Phase::ended)
                unpacking = unzip(engine.files, engine.inbox, {"001.zip", Folder::temporary}, bookArchiveOptions(1),
                                  [&](const Unzipped& result) {
                                      if (result.error)
                                          throw std::runtime_error(*result.error);
                                      done = true;
                                  });
        });
        while (!done) {
            const auto frame = Clock::now();
            engine.advance(1ms);
            // Only `advance` is timed, not the sleep after it: this is how long the app's thread
            // is held up by the work.
            longestFrame = std::max(longestFrame, millisecondsSince(frame));
            std::this_thread::sleep_for(1ms);
        }
        growth = std::max(growth, peakMiB() - before);
        // Each round unpacks into an empty folder, and emptying it is not timed.
        state.PauseTiming();
        fs::remove_all(bench.folder / "documents");
        state.ResumeTiming();
    }
    state.counters["longest_frame_ms"] = longestFrame;
    state.counters["memory_growth_MiB"] = growth;
    state.SetLabel(fmt::format("{} MB; target: 1.5 x curl and unzip", state.range(0)));
}
// Wall time, since most of the work is on other threads and this one mainly sleeps.
BENCHMARK(fetchAndUnpack)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond)->UseRealTime();

void curlAndUnzip(benchmark::State& state) {
    Bench bench(static_cast<int>(state.range(0)));
    const auto archive = bench.folder / "curl.zip";
    const auto target = bench.folder / "unzipped";
    // `-o` lets unzip overwrite without asking, as a question would stall the run. With `&&`, a
    // failure of either program reaches the status that is checked below.
    const auto command = fmt::format("curl -s -o '{}' '{}' && unzip -q -o '{}' -d '{}'", archive.string(), bench.url(),
                                     archive.string(), target.string());
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0)
            throw std::runtime_error("curl or unzip failed");
        state.PauseTiming();
        fs::remove_all(target);
        state.ResumeTiming();
    }
    state.SetLabel(fmt::format("{} MB; for comparison", state.range(0)));
}
// Both programs are child processes, whose CPU time is not counted as this one's, so wall time is
// the figure to compare.
BENCHMARK(curlAndUnzip)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
