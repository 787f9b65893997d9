// What a tale costs in the reader, at 1280 x 800: the CPU of the whole process, the time of each frame, the memory on
// the way in and while reading, and how well the parts keep their time. The book is packed first, by the press in a
// process of its own.
//
// The machine may be shared: each run also tells what copying one whole frame costs on it then, to judge the rest by.

#include "app/story_app.h"
#include "bench/memory.h"
#include "engine/io/zip.h"
#include "engine/paint/png.h"
#include "host/frame_clock.h"
#include "host/host.h"
#include "press/base/program.h"
#include "textData/book_text.h"
#include "textData/file_names.h"
#include "tolvankBase/net/downloadData.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <thread>

namespace {

using namespace tolvank;
using Clock = std::chrono::steady_clock;

/// Book 26 has 68 parts.
constexpr int book = 26;

double cpuSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

using bench::resetPeak;

double median(std::vector<double> values) {
    std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2));
    return values[values.size() / 2];
}

/// The median time of copying a whole frame of pixels onto another, in milliseconds.
double frameCopyMs(PixelSize window) {
    const Bitmap from(window);
    Bitmap to(window);
    std::vector<double> times;
    for (int copy = 0; copy < 101; ++copy) {
        const auto begun = Clock::now();
        std::ranges::copy(from.pixels(), to.pixels().begin());
        benchmark::DoNotOptimize(to.pixels().data());
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begun).count());
    }
    return median(std::move(times));
}

/// Holds what the content server holds, the book's archive, in "out".
const press::WorkFolder& pressed() {
    static const press::WorkFolder folder;
    static const bool packed = press::run({QUILLOMAR_PRESS, "quillomar-press"},
                                          {"pack", std::to_string(book), "--out", (folder / "out").string()})
                                   .status == 0;
    if (!packed)
        throw std::runtime_error("the book could not be packed");
    return folder;
}

/// The documents folder of a child who has fetched the book.
std::filesystem::path documents() {
    static const bool unpacked =
        !engine::extractZip(pressed() / "out" / textData::bookArchivePath(book), pressed() / "documents").error;
    if (!unpacked)
        throw std::runtime_error("the book could not be unpacked");
    return pressed() / "documents";
}

/// The app as the host runs it, on the shelf, with its sound heard by a sink that drops it.
struct OnTheShelf {
    explicit OnTheShelf(std::filesystem::path documents, const std::string& server = "http://127.0.0.1:1")
        : setup{.folders = {.resources = QUILLOMAR_RESOURCES,
                            .documents = documents,
                            .temporary = documents.parent_path() / "temporary"},
                .device = {.platform = Platform::android, .language = "en"},
                .log = Log([](std::string_view) {})} {
        host::tuneMemory();
        engine.soundSink = [](std::span<const float>) {};
        app::startStoryApp(shell, {server, server});
        engine.advance(1ms);
        engine.display.paint(screen.surface());
        shell.context.library.current = {textData::placeOf(book).shelf, textData::placeOf(book).position};
    }

    /// Advances the app and paints the screen, as one frame of the host does.
    void frame(Milliseconds elapsed) {
        engine.catchUp(elapsed);
        engine.display.paint(screen.surface());
    }

    bool inTheReader() const { return engine.scenes.current() == sceneOfPage(pageName::video); }

    const Engine::Setup setup;
    Engine engine{setup};
    app::Shell shell{engine, Library::read(engine.files, engine.log).value()};
    Bitmap screen{setup.window};
};

/// From the shelf into the reader by the play button's road.
struct Reading : OnTheShelf {
    Reading() : OnTheShelf(documents()) {
        resetPeak();
        tolvank::go_videoIn(shell.context);
        engine.advance(0ms); // The reader is built as soon as the tap's event is over.
        engine.display.paint(screen.surface());
        atEntry = bench::peakMiB();
    }

    int part() const { return shell.context.SB.autoPlayBox_now; }

    /// The most resident from the shelf to the reader's first frame.
    double atEntry = 0;
};

/// 20 s of the tale in real time, at 60 frames a second, once the reader has opened and the tale is under way.
void twentySecondsOfATale(benchmark::State& state) {
    for (auto _ : state) {
        Reading reading;
        for (auto played = 0ms; played < 30s; played += 16ms)
            reading.frame(16ms);
        std::vector<double> frameMs;
        host::FrameClock clock(Clock::now());
        const double cpuBefore = cpuSeconds();
        const auto end = Clock::now() + std::chrono::seconds(20);
        while (Clock::now() < end) {
            std::this_thread::sleep_until(clock.nextFrame());
            const auto begun = Clock::now();
            reading.frame(clock.tick(begun));
            frameMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begun).count());
        }
        state.counters["CPU s"] = cpuSeconds() - cpuBefore;
        state.counters["frame copy ms"] = frameCopyMs(reading.setup.window);
        std::ranges::sort(frameMs);
        state.counters["frame median ms"] = frameMs[frameMs.size() / 2];
        state.counters["frame p99 ms"] = frameMs[frameMs.size() * 99 / 100];
        state.counters["frame max ms"] = frameMs.back();
        state.counters["frames"] = static_cast<double>(frameMs.size());
    }
    state.SetLabel("target: at most 0.7 s of CPU, 99 of 100 frames at most 4 ms");
}

/// The whole tale on the engine's clock, a frame at a time as fast as it goes: the memory, and each part's start
/// against the time the one before it gives it (its clip's length and a second).
void aWholeTale(benchmark::State& state) {
    for (auto _ : state) {
        Reading reading;
        const auto text = textData::readBookText(reading.engine.files, reading.engine.log, book).value();
        auto& scheduler = reading.engine.scheduler;
        double peak = 0;
        double afterTwentySeconds = 0;
        std::vector<double> lateness; // Of each part from the second on, early ones below 0.
        Milliseconds due = scheduler.now();
        int part = 0;
        Milliseconds nextSample = 0ms;
        while (part < text.partCount() || reading.engine.mixer.isPlaying(speak_channel)) {
            reading.frame(16ms);
            if (reading.part() != part) {
                part = reading.part();
                if (part > 1)
                    lateness.push_back(static_cast<double>((scheduler.now() - due).count()));
                due += reading.shell.context.SB.sound_basket_length() + SoundBasket::autoPlay_gap;
                if (part == 1)
                    due = scheduler.now() + reading.shell.context.SB.sound_basket_length() + SoundBasket::autoPlay_gap;
            }
            if (scheduler.now() >= nextSample) {
                const double resident = residentMegabytes();
                peak = std::max(peak, resident);
                if (nextSample == 20s)
                    afterTwentySeconds = resident;
                nextSample += 1s;
            }
        }
        const double atEnd = residentMegabytes();
        state.counters["parts"] = part;
        std::vector<double> offTime;
        std::ranges::transform(lateness, std::back_inserter(offTime), [](double late) { return std::abs(late); });
        state.counters["part start worst ms"] = std::ranges::max(offTime);
        state.counters["part start median ms"] = median(std::move(offTime));
        // Any drift shows as a lag that grows from the first parts to the last.
        state.counters["part start lag first ms"] = lateness.front();
        state.counters["part start lag last ms"] = lateness.back();
        state.counters["resident peak MB"] = std::max(peak, atEnd);
        state.counters["resident at entry MB"] = reading.atEntry;
        state.counters["resident at end MB"] = atEnd;
        state.counters["resident growth MB"] = atEnd - afterTwentySeconds;
    }
    state.SetLabel("target: each part within 20 ms, under 80 MB resident, no growth");
}

/// From the shelf's download button to the reader's first frame, in real time, with the book served from this machine:
/// the most resident on the way.
void downloadingABook(benchmark::State& state) {
    httplib::Server server;
    // A piece at a time from the disk: a server that held the archive whole would be counted in the app's memory.
    server.Get("/(.*)", [](const httplib::Request& request, httplib::Response& response) {
        const auto path = pressed() / "out" / request.matches[1].str();
        const auto file = std::make_shared<std::ifstream>(path, std::ios::binary);
        if (!*file)
            return void(response.status = 404);
        response.set_content_provider(std::filesystem::file_size(path), "application/zip",
                                      [file](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                          std::string piece(std::min<std::size_t>(length, 1 << 16), '\0');
                                          file->seekg(static_cast<std::streamoff>(offset));
                                          file->read(piece.data(), static_cast<std::streamsize>(piece.size()));
                                          return sink.write(piece.data(), static_cast<std::size_t>(file->gcount()));
                                      });
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    const std::jthread listening([&] { server.listen_after_bind(); });
    while (!server.is_running())
        std::this_thread::sleep_for(1ms);
    for (auto _ : state) {
        const press::WorkFolder fresh;
        OnTheShelf app(fresh / "documents", fmt::format("http://127.0.0.1:{}", port));
        auto& context = app.shell.context;
        // What the download button does, once the effect sounds are there, but for the wait before it.
        context.settings.put(setting::dataDownloaded, true);
        context.dataDownloadEach = book;
        resetPeak();
        const double onTheShelf = residentMegabytes();
        go_downloadData(context);
        host::FrameClock clock(Clock::now());
        const auto givenUp = Clock::now() + std::chrono::seconds(60);
        while (!app.inTheReader() && Clock::now() < givenUp) {
            std::this_thread::sleep_until(clock.nextFrame());
            app.frame(clock.tick(Clock::now()));
        }
        if (!app.inTheReader())
            throw std::runtime_error("the book did not download");
        state.counters["resident on the shelf MB"] = onTheShelf;
        state.counters["resident peak MB"] = bench::peakMiB();
    }
    server.stop();
    state.SetLabel("target: under 80 MB resident");
}

/// A picture of the tale as the reader reads it ahead, on another thread, for the small frame.
void readingAPicture(benchmark::State& state) {
    std::ifstream file(documents() / textData::pictureFile(book, textData::firstBookPicture), std::ios::binary);
    const std::string content{std::istreambuf_iterator<char>(file), {}};
    const PixelSize smallFrame{801, 534};
    std::vector<double> times;
    for (auto _ : state) {
        const auto begun = Clock::now();
        benchmark::DoNotOptimize(engine::decodePng(content, smallFrame));
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begun).count());
    }
    state.counters["median ms"] = median(std::move(times));
    state.counters["frame copy ms"] = frameCopyMs({1280, 800});
    state.SetLabel("1104 x 737 with a palette, to 801 x 534");
}

BENCHMARK(readingAPicture)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(twentySecondsOfATale)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(aWholeTale)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(downloadingABook)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace
