/*
 * Turns the command line into a first page number, then hands the host a function that builds the
 * shell and starts it on that page. Listing the names, or naming an unknown page, ends the program
 * before host::run(). The page is looked up by name, but from then on only its number counts.
 */
#include "app/shell.h"
#include "host/host.h"
#include "sampler/index.h"
#include "sampler/pages.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

int main(int argc, char** argv) {
    CLI::App commandLine("The pages of the picture-book kit, one component each.", "quillomar-sampler");
    host::Options options(commandLine);
    bool list = false;
    std::string first;
    commandLine.add_flag("--list", list, "Print the names of the pages, one a line, and end");
    commandLine.add_option("--page", first, "Open that page instead of the index")->type_name("NAME");
    if (const auto exitCode = host::parse(commandLine, argc, argv))
        return *exitCode;

    const auto& pages = sampler::samplerPages();
    if (list) {
        for (const auto& page : pages)
            fmt::print("{}\n", page.name);
        return 0;
    }
    int firstPage = sampler::indexPage;
    if (!first.empty()) {
        const auto found = std::ranges::find(pages, first, &sampler::SamplerPage::name);
        if (found == pages.end()) {
            fmt::print(stderr, "--page: there is no page {}; --list names them\n", first);
            return 2;
        }
        // The place in the list becomes a number: "tweens" at place 1 gives pageName::download +
        // 2.
        firstPage = sampler::pageNumber(static_cast<std::size_t>(found - pages.begin()));
    }

    return host::run(options, "Quillomar sampler", [&](engine::Engine& engine) -> host::Launch {
        std::string fault;
        // Each logged line replaces the one before, so a refusal carries the last line.
        auto library = tolvank::Library::read(engine.files, engine::Log([&](std::string_view line) { fault = line; }));
        if (!library)
            return host::Refusal{fault};
        auto shell = std::make_shared<app::Shell>(engine, std::move(*library));
        // The index is not in samplerPages(), so it is defined apart; both definitions come before
        // start() opens a page by number.
        app::definePage<tolvank::PageItems, sampler::IndexScreen>(shell->context, sampler::indexPage);
        sampler::defineAll(shell->context);
        shell->start(firstPage);
        return shell;
    });
}
