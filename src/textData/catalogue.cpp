/*
 * Reads the catalogue and checks it against the shelving in books.h, so that later lookups by
 * shelf, position or book find an entry. Any failed check or absent key throws, and readDataFile()
 * turns that into one log line and no catalogue.
 */
#include "textData/catalogue.h"

#include "textData/data_file.h"
#include "textData/file_names.h"

namespace textData {

using nlohmann::json;

// These must stand in the namespace of the types for the JSON library to find them. A key missing
// from the file throws.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(CardLayout, thisW, thisH, startX, startY, gapX, gapY)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(CardTitle, lines, sc)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BookName, title, sc)

namespace {

// The sizes follow from shelfOffsets: 41, 20, 31 and 8 cards, 100 together.
void checkShelves(const std::vector<std::vector<CardTitle>>& shelves) {
    require(shelves.size() == shelfCount, "there must be four shelves");
    for (int shelf = 1; const auto& cards : shelves) {
        require(std::ssize(cards) == shelfSize(shelf++), "a shelf has the wrong number of cards");
        for (const auto& [lines, sc] : cards)
            require((lines.size() == 1 || lines.size() == 2) && sc > 0, "a card needs one or two lines and a scale");
    }
}

Catalogue toCatalogue(const json& document) {
    Catalogue catalogue{.layout = document.get<CardLayout>()};
    require(catalogue.layout.thisW > 0 && catalogue.layout.thisH > 0, "the cards have no size");
    for (const auto language : languages) {
        // Here the language is the inner key, but for the cards below it is the outer one.
        document.at("nameByBookCheck").at(code(language)).get_to(catalogue.nameByBookCheck[language]);
        require(catalogue.nameByBookCheck[language].size() == bookCount, "every book must have its name");
        document.at(code(language)).at("cards_name").get_to(catalogue.cards_name[language]);
        checkShelves(catalogue.cards_name[language]);
    }
    return catalogue;
}

} // namespace

// Position 6 gives 5 / 4, so row 1 and column 1: one step right of startX and one card's height
// below startY.
engine::Point CardLayout::centreOf(int position) const {
    const auto [row, column] = std::div(position - 1, columns);
    return {startX + (thisW + gapX) * static_cast<float>(column), startY + thisH * static_cast<float>(row)};
}

std::optional<Catalogue> readCatalogue(const engine::Files& files, const engine::Log& log) {
    return readDataFile(files, log, catalogueFile, toCatalogue);
}

} // namespace textData
