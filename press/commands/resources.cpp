/*
 * Adds the `resources` command, whose callback passes the sources and the required folder to
 * `writeResources`; the path is shared because parsing fills it only later.
 */
#include "press/resources/resources.h"

#include "press/commands/commands.h"

#include <CLI/CLI.hpp>

namespace press {

void addResources(CLI::App& app, const Sources& sources) {
    const auto out = std::make_shared<std::filesystem::path>();
    auto* command = app.add_subcommand("resources", "Bring the app's resource folder up to date; the build runs this");
    command->add_option("--out", *out, "The resource folder")->type_name("DIR")->required();
    command->callback([out, &sources] { writeResources(sources, *out); });
}

} // namespace press
