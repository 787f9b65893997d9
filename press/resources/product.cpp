/*
 * Compares the fingerprints of the wanted products with those in a ledger kept in the folder, and
 * makes the files that differ or are missing. The ledger is written twice: before the work, with
 * the stale files marked, and after it, with their new fingerprints. It also tells which files
 * came from earlier runs, and so which ones may be removed.
 */
#include "press/resources/product.h"

#include "engine/io/files.h"
#include "press/base/disk.h"
#include "press/base/parallel.h"
#include "press/base/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace press {

namespace fs = std::filesystem;

namespace {

/// The fingerprint of every file that has been made, by its name.
using Ledger = std::map<std::string, std::string>;

constexpr auto ledgerName = ".ledger";
// Takes the place of a fingerprint while a file is being made.
constexpr auto unfinished = "-";

// Splits at the first blank, so a name may contain blanks but a fingerprint may not. Without a
// ledger the result is empty, and all products count as stale.
Ledger readLedger(const fs::path& folder) {
    Ledger ledger;
    for (const auto& line : linesOf(engine::readFile(folder / ledgerName).value_or("")))
        if (const auto blank = line.find(' '); blank != line.npos)
            ledger[line.substr(blank + 1)] = line.substr(0, blank);
    return ledger;
}

void writeLedger(const fs::path& folder, const Ledger& ledger) {
    std::string text;
    for (const auto& [name, fingerprint] : ledger)
        text += fmt::format("{} {}\n", fingerprint, name);
    writeWhole(folder / ledgerName, text);
}

// Two products of one name would overwrite each other, so this throws, naming both sources, before
// the folder is touched.
Ledger ledgerOf(const std::vector<Product>& products) {
    Ledger ledger;
    for (const auto& product : products) {
        if (!ledger.emplace(product.name, product.madeFrom.text()).second) {
            const auto& first = *std::ranges::find(products, product.name, &Product::name);
            throw Fault(product.source,
                        fmt::format("{} is also made from {}", product.name, first.source.file.string()));
        }
    }
    return ledger;
}

} // namespace

// The fingerprint is taken before the content moves into the function, which returns a copy and so
// can be called again.
Product readyMade(std::string name, std::string content, Place source) {
    auto print = Fingerprint().add(content);
    return {std::move(name), std::move(source), std::move(print), [content = std::move(content)] { return content; }};
}

int bringUpToDate(const fs::path& folder, const std::vector<Product>& products) {
    const auto wanted = ledgerOf(products);
    auto present = readLedger(folder);
    std::erase_if(present, [&](const auto& entry) {
        const bool unwanted = !wanted.contains(entry.first);
        if (unwanted)
            fs::remove(folder / entry.first);
        return unwanted;
    });

    std::vector<const Product*> stale;
    for (const auto& product : products) {
        // A name that is new to the ledger gets an empty entry here, which differs from its
        // fingerprint.
        if (present[product.name] != wanted.at(product.name) || !fs::exists(folder / product.name)) {
            present[product.name] = unfinished;
            stale.push_back(&product);
        }
    }

    // Should the run break off, the next one knows which files not to trust.
    writeLedger(folder, present);
    forEachInParallel(stale, [&](const Product* product) { writeWhole(folder / product->name, product->make()); });
    // Must come last: these fingerprints vouch for files that are now written.
    writeLedger(folder, wanted);
    return static_cast<int>(stale.size());
}

} // namespace press
