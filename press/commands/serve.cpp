/*
 * Adds the `serve` command, which sets up a packer and a server that uses it, tells the address
 * and then serves. The address is asked of the server, because port 0 leaves the choice of a port
 * open.
 */
#include "press/archive/server.h"
#include "press/commands/commands.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace press {

void addServe(CLI::App& app, const Sources& sources, const std::filesystem::path& cache, const Illustrate& illustrate) {
    const auto port = std::make_shared<int>(8080);
    const auto out = std::make_shared<std::filesystem::path>("served");
    auto* command =
        app.add_subcommand("serve", "Serve the archives on this machine, packing each when it is asked for");
    command->add_option("--port", *port, "0 takes any free port")->check(CLI::Range(0, 65535))->capture_default_str();
    command->add_option("--out", *out, "The folder to pack into")->type_name("DIR")->capture_default_str();
    command->callback([port, out, &sources, &cache, &illustrate] {
        Packer packer(sources, *out, cache, illustrate);
        ContentServer server(packer, sources, *port);
        // ./run reads the address from this first line.
        fmt::print("Serving {}\n", server.address());
        // In a pipe the line would stay in the buffer while `serve` runs, and its reader would
        // wait for it.
        std::fflush(stdout);
        server.serve();
    });
}

} // namespace press
