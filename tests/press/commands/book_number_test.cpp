#include "press/commands/commands.h"

#include <CLI/CLI.hpp>
#include <gmock/gmock.h>

namespace press {
namespace {

/// The books that `pack BOOK...` would take from these words.
std::vector<int> booksFrom(std::vector<std::string> words) {
    CLI::App app;
    std::vector<int> books;
    app.add_option("BOOK", books)->transform(bookNumber());
    std::ranges::reverse(words); // CLI11 takes the words last first
    app.parse(words);
    return books;
}

TEST(BookNumber, ReadsNumbersAsTheFilesSpellThemAndPlainly) {
    EXPECT_THAT(booksFrom({"064", "010", "008", "100", "001"}), testing::ElementsAre(64, 10, 8, 100, 1));
    EXPECT_THAT(booksFrom({"64", "7", "0099"}), testing::ElementsAre(64, 7, 99));
}

TEST(BookNumber, RefusesWhatIsNoBook) {
    for (const auto* word : {"0", "000", "101", "-3", "6x", "0x40", "", "sixty"})
        EXPECT_THROW(booksFrom({word}), CLI::ValidationError) << '"' << word << '"';
}

} // namespace
} // namespace press
