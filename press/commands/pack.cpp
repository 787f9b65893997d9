/*
 * Adds the `pack` command, which makes the effect archive and then the archive of each chosen book
 * in turn. While a book is packed, the packer calls back with the share done, and the bar turns
 * this into progress over all the books.
 */
#include "press/commands/commands.h"
#include "press/tale/tale_file.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <unistd.h>

#include <mutex>

namespace press {

namespace {

/// A bar on the standard error that fills as the books are packed.
class ProgressBar {
public:
    explicit ProgressBar(std::size_t books) : books_(books), live_(::isatty(STDERR_FILENO)) {}

    /// From any thread.
    void show(std::size_t index, int book, double done) {
        constexpr int width = 40;
        const std::scoped_lock lock(lock_);
        // `done` runs from 0 to 1 within one book. At index 1 of 4 books, half done, this gives
        // 1.5 / 4 = 0.375, thus 15 of the 40 marks.
        const auto whole = (static_cast<double>(index) + done) / static_cast<double>(books_);
        const auto filled = static_cast<int>(whole * width);
        const auto line = fmt::format("[{}{}] {:3.0f}%  book {:03}  ({}/{})", std::string(filled, '#'),
                                      std::string(width - filled, '.'), whole * 100, book, index + 1, books_);
        // On a terminal the line is overwritten in place; in a log, each book gets one line when
        // it is done.
        if (live_)
            fmt::print(stderr, "\r{}", line);
        else if (done == 1)
            fmt::print(stderr, "{}\n", line);
    }

    ~ProgressBar() {
        // The live line has no line feed yet, so what is printed next, even after a Fault, would
        // run on from it.
        if (live_)
            fmt::print(stderr, "\n");
    }

private:
    std::size_t books_;
    bool live_;
    std::mutex lock_;
};

} // namespace

void addPack(CLI::App& app, const Sources& sources, const std::filesystem::path& cache, const Illustrate& illustrate) {
    const auto books = std::make_shared<std::vector<int>>();
    const auto out = std::make_shared<std::filesystem::path>();
    auto* command = app.add_subcommand("pack", "Make the archives of books, and the effect archive");
    command->add_option("BOOK", *books, "Book numbers; all by default")->transform(bookNumber());
    command->add_option("--out", *out, "The folder to serve")->type_name("DIR")->required();
    command->callback([books, out, &sources, &cache, &illustrate] {
        Packer packer(sources, *out, cache, illustrate);
        packer.effects();
        const auto chosen = books->empty() ? booksIn(sources.tales) : *books;
        ProgressBar bar(chosen.size());
        for (std::size_t index = 0; index < chosen.size(); ++index)
            packer.book(chosen[index], [&](double done) { bar.show(index, chosen[index], done); });
    });
}

} // namespace press
