// The command-line options that every program with a window shares.
#pragma once

#include "engine/device.h"
#include "engine/io/files.h"
#include "engine/paint/bitmap.h"

namespace CLI {
class App;
}

namespace host {

struct Options {
    /// Takes the program's name from the command line's, fills in the default folders, and adds the shared options.
    /// The command line writes into this when it is parsed.
    explicit Options(CLI::App& commandLine);
    Options(const Options&) = delete;

    std::string program;
    engine::Files::Roots folders;
    engine::Platform platform = engine::Platform::desktop;
    engine::PixelSize size{1280, 800};
    bool fullscreen = false;
    /// Where a line is written for each frame shown, if anywhere.
    std::filesystem::path frameLog;
};

/// Gives an exit code when there is nothing more to do: after the help, the version, or a line about a wrong option.
std::optional<int> parse(CLI::App& commandLine, int argc, const char* const* argv);

} // namespace host
