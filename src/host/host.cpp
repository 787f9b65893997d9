#include "host/host.h"

#include "engine/engine.h"
#include "host/environment.h"
#include "host/frame_clock.h"
#include "host/input.h"
#include "host/sound_devices.h"
#include "host/tilt.h"
#include "host/window.h"

#include <malloc.h>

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

void runFrames(Engine& engine, Window& window, SoundDevices& sound) {
    sound.start();
    window.show(engine.display);
    const Tilt tilt;
    Input input(engine);
    FrameClock clock(std::chrono::steady_clock::now());
    while (!engine.device.exitRequested) {
        std::this_thread::sleep_until(clock.nextFrame());
        sound.serve();
        engine.device.gravity = tilt.gravity();
        engine.catchUp(clock.tick(std::chrono::steady_clock::now()));
        for (SDL_Event event; SDL_PollEvent(&event);)
            input.handle(event, window.size());
        window.keepAwake(engine.device.keepsScreenAwake);
        window.present(engine.display);
    }
}

std::optional<Refusal> runInWindow(const Options& options, const std::string& title,
                                   const std::function<Launch(Engine&)>& launch) {
    if (auto refusal = prepare(options.folders))
        return refusal;
    Window window(title, options.size, options.fullscreen);
    if (!window.failure().empty())
        return Refusal{window.failure()};

    Engine engine(setupFor(options, window));
    SoundDevices sound(engine);
    Launch app = launch(engine);
    if (const auto* refusal = std::get_if<Refusal>(&app))
        return *refusal;

    runFrames(engine, window, sound);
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
