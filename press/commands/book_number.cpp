#include "press/commands/commands.h"
#include "textData/books.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <charconv>

namespace press {

CLI::Validator bookNumber() {
    return {[](std::string& input) -> std::string {
                const std::string word = input;
                // Read as it stands, a leading zero would make the rest an octal number: "064" would be book 52.
                input.erase(0, std::min(input.find_first_not_of('0'), input.size() - 1));
                int book = 0;
                const auto* end = input.data() + input.size();
                const auto [stop, error] = std::from_chars(input.data(), end, book);
                if (input.empty() || error != std::errc{} || stop != end || book < 1 || book > textData::bookCount)
                    return fmt::format("there is no book {}; books are numbered 1 to {}", word, textData::bookCount);
                return {};
            },
            fmt::format("1 to {}", textData::bookCount), "BOOK"};
}

} // namespace press
