/*
 * Reads the command line and hands the host a function that builds the app once there is an
 * engine. That function returns either the running shell or a refusal with the reason.
 */
#include "app/config.h"
#include "app/story_app.h"
#include "host/host.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App commandLine("A hundred folk tales for children, in Korean, English, Vietnamese and Chinese.", "quillomar");
    host::Options options(commandLine);
    // The defaults must be in place before the options are added, because capture_default_str()
    // copies them into the help text.
    app::Servers servers{app::config::contentServer, app::config::effectServer};
    commandLine.add_option("--content-server", servers.content, "Where the books are fetched from")
        ->type_name("URL")
        ->capture_default_str();
    commandLine.add_option("--effect-server", servers.effect, "Where the effect sounds are fetched from")
        ->type_name("URL")
        ->capture_default_str();
    if (const auto exitCode = host::parse(commandLine, argc, argv))
        return *exitCode;

    return host::run(options, app::config::displayName, [&](engine::Engine& engine) -> host::Launch {
        std::string fault;
        // Each logged line replaces the one before, so the refusal carries the last.
        auto library = tolvank::Library::read(engine.files, engine::Log([&](std::string_view line) { fault = line; }));
        if (!library)
            return host::Refusal{fault};
        auto shell = std::make_shared<app::Shell>(engine, std::move(*library));
        app::startStoryApp(*shell, servers);
        return shell;
    });
}
