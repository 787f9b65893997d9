// Sources of a test's own for the press to work on.
#pragma once

#include "press/base/disk.h"
#include "press/base/fault.h"
#include "press/tale/tale.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>

namespace tests {

/// A cued tale of five parts, the fourth of them wordless.
extern const std::string smallTale;

/// The small tale with one piece of its text changed.
std::string smallTaleWith(std::string_view from, std::string_view to);
press::Tale parseTale(const std::string& text);

/// Holds the small tale as book 7, and no drawings.
struct Workshop : Sandbox {
    Workshop() { writeTale(7, smallTale); }

    void writeTale(int book, std::string_view text) const;
    void writeArt(const std::filesystem::path& name, std::string_view text) const {
        writeFile(sources.art / name, text);
    }

    press::Sources sources{.tales = folder / "tales", .art = folder / "art"};
};

/// Matches a call that throws a Fault with this in its message.
inline auto FailsWith(const std::string& text) {
    return testing::ThrowsMessage<press::Fault>(testing::HasSubstr(text));
}

} // namespace tests
