#include "host/host.h"

#include "engine/base/c_pointer.h"
#include "engine/engine.h"
#include "host/environment.h"
#include "host/frame_clock.h"
#include "host/input.h"
#include "host/sound_devices.h"
#include "host/tilt.h"
#include "host/window.h"

#include <malloc.h>

#include <cstdio>
#include <random>
#include <thread>

namespace host {

namespace fs = std::filesystem;
using engine::Engine;

namespace {

std::optional<Refusal> prepare(const engine::Files::Roots& folders) {
    std::error_code error;
    if (!fs::is_directory(folders.resources, error))
        return Refusal{fmt::format("there is no resource folder at {} (see --resources)", folders.resources.string())};
    for (const auto& [option, folder] : {std::pair{"documents", folders.documents}, {"temporary", folders.temporary}})
        if (fs::create_directories(folder, error); error)
            return Refusal{
                fmt::format("cannot make the folder \"{}\": {} (see --{})", folder.string(), error.message(), option)};
    return std::nullopt;
}

Engine::Setup setupFor(const Options& options, const Window& window) {
    return {.folders = options.folders,
            .window = window.size(),
            .device = {.platform = options.platform,
                       .language = deviceLanguage(processEnvironment),
                       .wallClock = std::chrono::system_clock::now},
            .seed = std::random_device{}()};
}

/// A line for each frame: the wall clock's time when it had been presented, what it cost from the end of the wait
/// before it, in whole microseconds, and whether anything was painted:
///     1767056400123456 2105 1
/// The lines are written a few kilobytes at a time, so that the log costs the frames next to nothing, and all of them
/// once the program ends.
class FrameLog {
public:
    using Time = std::chrono::steady_clock::time_point;

    /// Writes nothing without a path; one that cannot be written is `failed`.
    explicit FrameLog(const fs::path& path)
        : file_(path.empty() ? nullptr : std::fopen(path.c_str(), "w")), failed_(!path.empty() && !file_) {}

    bool failed() const { return failed_; }

    void frame(Time begun, bool painted) {
        if (!file_)
            return;
        using std::chrono::duration_cast, std::chrono::microseconds;
        const auto shown = duration_cast<microseconds>(std::chrono::system_clock::now().time_since_epoch());
        const auto cost = duration_cast<microseconds>(std::chrono::steady_clock::now() - begun);
        fmt::print(file_.get(), "{} {} {}\n", shown.count(), cost.count(), painted ? 1 : 0);
    }

private:
    engine::CPointer<std::FILE, std::fclose> file_;
    bool failed_ = false;
};

void runFrames(Engine& engine, Window& window, SoundDevices& sound, FrameLog& frames) {
    sound.start();
    const auto first = std::chrono::steady_clock::now();
    frames.frame(first, window.show(engine.display));
    const Tilt tilt;
    Input input(engine);
    FrameClock clock(std::chrono::steady_clock::now());
    while (!engine.device.exitRequested) {
        std::this_thread::sleep_until(clock.nextFrame());
        const auto begun = std::chrono::steady_clock::now();
        sound.serve();
        engine.device.gravity = tilt.gravity();
        engine.catchUp(clock.tick(begun));
        for (SDL_Event event; SDL_PollEvent(&event);)
            input.handle(event, window.size());
        window.keepAwake(engine.device.keepsScreenAwake);
        frames.frame(begun, window.present(engine.display));
    }
}

std::optional<Refusal> runInWindow(const Options& options, const std::string& title,
                                   const std::function<Launch(Engine&)>& launch) {
    if (auto refusal = prepare(options.folders))
        return refusal;
    FrameLog frames(options.frameLog);
    if (frames.failed())
        return Refusal{fmt::format("cannot write the frame log \"{}\" (see --frame-log)", options.frameLog.string())};
    Window window(title, options.size, options.fullscreen);
    if (!window.failure().empty())
        return Refusal{window.failure()};

    Engine engine(setupFor(options, window));
    SoundDevices sound(engine);
    Launch app = launch(engine);
    if (const auto* refusal = std::get_if<Refusal>(&app))
        return *refusal;

    runFrames(engine, window, sound, frames);
    engine.scenes.removeAll();
    engine.graveyard.clear();
    app = App{};
    engine.graveyard.clear();
    return std::nullopt;
}

} // namespace

void tuneMemory() {
    mallopt(M_ARENA_MAX, 2);
    // Fixed, since the threshold that the allocator moves by itself rises with each picture let go, and the heap with
    // it.
    mallopt(M_MMAP_THRESHOLD, 4 * 1024 * 1024);
}

int run(const Options& options, const std::string& title, const std::function<Launch(Engine&)>& launch) {
    tuneMemory();
    const auto refusal = runInWindow(options, title, launch);
    if (refusal)
        fmt::print(stderr, "{}: {}\n", options.program, refusal->reason);
    return refusal ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace host
