/*
 * Binds the shared options to an `Options` object and parses the command line into it. The
 * constructor sets defaults and registers callbacks, and `parse` later runs them, so the object
 * must exist before parsing and stay in place until it is over. A bad value throws a validation
 * error inside a callback, which `parse` turns into a message and an exit code.
 */
#include "host/options.h"

#include "host/environment.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <charconv>

namespace host {

namespace {

using engine::Platform;

Platform platformNamed(std::string_view name) {
    constexpr std::pair<std::string_view, Platform> platforms[] = {{"linux", Platform::desktop},
                                                                   {"android", Platform::android},
                                                                   {"ios", Platform::ios},
                                                                   {"simulator", Platform::simulator}};
    for (const auto& [each, platform] : platforms)
        if (each == name)
            return platform;
    throw CLI::ValidationError("--platform", fmt::format("{} is not linux, android, ios or simulator", name));
}

engine::PixelSize sizeFrom(std::string_view text) {
    constexpr int longest = 8192;
    const auto side = [&](std::string_view digits) {
        int value = 0;
        const char* end = digits.data() + digits.size();
        // No error code is needed. Trailing characters, as in "80px", stop short of the end, while
        // empty or overflowing digits leave `value` at 0, which is below the smallest side.
        if (std::from_chars(digits.data(), end, value).ptr != end || value < 1 || value > longest)
            throw CLI::ValidationError(
                "--size", fmt::format("{} is not a size such as 1280x800, with sides from 1 to {}", text, longest));
        return value;
    };
    const auto cross = text.find('x');
    // "1280x800" splits at 4. Without an "x" the first side takes the whole text and the second is
    // empty, which is refused.
    return {side(text.substr(0, cross)), side(cross == text.npos ? "" : text.substr(cross + 1))};
}

std::filesystem::path executable() {
    std::error_code ignored;
    // The link names the running program on Linux. If it cannot be read the path is empty, and the
    // default resource folder becomes a relative one.
    return std::filesystem::read_symlink("/proc/self/exe", ignored);
}

} // namespace

// `program` is declared before `folders` and so is ready when the default folders are built from
// it.
Options::Options(CLI::App& commandLine)
    : program(commandLine.get_name()), folders(defaultFolders(program, executable(), processEnvironment)) {
    // Given twice, an option takes its last value instead of failing.
    const auto addText = [&](const char* name, const char* type, const char* help, auto take) {
        return commandLine.add_option_function<std::string>(name, take, help)
            ->type_name(type)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    };
    // The callback writes through the reference into `folders`, so the default shown in the help
    // is the value kept if the option is absent.
    const auto addFolder = [&](const char* name, std::filesystem::path& folder, const char* help) {
        addText(name, "DIR", help, [&folder](const std::string& text) { folder = text; })->default_str(folder);
    };
    addFolder("--documents", folders.documents, "Where settings, books and recordings are kept");
    addFolder("--temporary", folders.temporary, "Where downloads lie until they are unpacked");
    addFolder("--resources", folders.resources, "The pictures and sounds that come with the program");
    addText("--platform", "NAME", "The kind of device to report: linux, android, ios or simulator",
            [this](const std::string& text) { platform = platformNamed(text); })
        ->default_str("linux");
    addText("--size", "WxH", "The window's size in pixels", [this](const std::string& text) {
        size = sizeFrom(text);
    })->default_str(fmt::format("{}x{}", size.width, size.height));
    commandLine.add_flag("--fullscreen", fullscreen, "Fill the screen");
    addText("--frame-log", "FILE", "Write a line for each frame: when it was shown and what it cost, in microseconds",
            [this](const std::string& text) { frameLog = text; });
    commandLine.set_version_flag("--version", program + " " QUILLOMAR_VERSION);
}

std::optional<int> parse(CLI::App& commandLine, int argc, const char* const* argv) {
    commandLine.failure_message([](const CLI::App* program, const CLI::Error& error) {
        return fmt::format("{}: {} (see --help)\n", program->get_name(), error.what());
    });
    try {
        commandLine.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // CLI11 reports the help and the version as exceptions too. `exit` prints the text and
        // gives 0 for those; its various error codes all become EXIT_FAILURE.
        return commandLine.exit(error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }
}

} // namespace host
