#include "press/commands/commands.h"
#include "press/picture/illustrator.h"
#include "press/tale/tale_file.h"
#include "press/tale/text_rules.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace press {

void addCheck(CLI::App& app, const Sources& sources) {
    const auto books = std::make_shared<std::vector<int>>();
    auto* command = app.add_subcommand(
        "check", "Check tales: their text, cues, figures and poses, and that every line fits where the app shows it");
    command->add_option("BOOK", *books, "Book numbers; all by default")->check(CLI::Range(1, textData::bookCount));
    command->callback([books, &sources] {
        // Every fault is told, so that one run shows all that is to be mended.
        int faults = 0;
        const auto tell = [&](const Fault& fault) {
            fmt::print(stderr, "{}\n", fault.what());
            ++faults;
        };
        const auto chosen = books->empty() ? booksIn(sources.tales) : *books;
        for (const int book : chosen) {
            try {
                const auto tale = readTale(sources.tales, book);
                for (const auto& fault : textFaultsOf(tale))
                    tell(fault);
                Illustrator(tale, sources.art); // Unknown figures, poses and anchors.
            } catch (const Fault& fault) {
                tell(fault);
            }
        }
        if (faults > 0)
            throw Fault(fmt::format("{} faults in {} tales", faults, chosen.size()));
    });
}

} // namespace press
