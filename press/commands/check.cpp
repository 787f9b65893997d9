#include "press/commands/commands.h"
#include "press/picture/illustrator.h"
#include "press/tale/tale_file.h"

#include <CLI/CLI.hpp>

namespace press {

void addCheck(CLI::App& app, const Sources& sources) {
    const auto books = std::make_shared<std::vector<int>>();
    auto* command = app.add_subcommand("check", "Check tales");
    command->add_option("BOOK", *books, "Book numbers; all by default")->check(CLI::Range(1, textData::bookCount));
    command->callback([books, &sources] {
        for (const int book : books->empty() ? booksIn(sources.tales) : *books)
            Illustrator(readTale(sources.tales, book), sources.art); // Unknown figures, poses and anchors.
    });
}

} // namespace press
