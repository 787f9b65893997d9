// Runs an app in a window, on the real clock and the real devices.
#pragma once

#include "host/options.h"

#include <functional>
#include <variant>

namespace engine {
class Engine;
}

namespace host {

/// Why the program cannot start, in one line.
struct Refusal {
    std::string reason;
};

/// Whatever has to live while the program runs; a unique_ptr to anything will do.
using App = std::shared_ptr<void>;
using Launch = std::variant<App, Refusal>;

/// Keeps the memory of the pictures that come and go from piling up: they are decoded on threads of their own, each of
/// which would otherwise keep an arena with what it decoded. `run` calls it first.
void tuneMemory();

/// Has `launch` build the app on an engine, and runs it until the window is closed, SIGTERM or SIGINT arrives, or the
/// app asks to exit. The scenes end first, then the app, the devices and the engine. Returns the exit code.
int run(const Options& options, const std::string& title, const std::function<Launch(engine::Engine&)>& launch);

} // namespace host
