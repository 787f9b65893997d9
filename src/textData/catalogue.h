// The shelf catalogue: how the cards are laid out, and every book's title.
#pragma once

#include "engine/base/geometry.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "textData/books.h"
#include "textData/language.h"

namespace textData {

struct CardLayout {
    static constexpr int columns = 4;

    float thisW = 0;
    float thisH = 0;
    float startX = 0;
    float startY = 0;
    float gapX = 0;
    float gapY = 0; ///< Not applied: the rows meet edge to edge.

    engine::Point centreOf(int position) const;
};

struct CardTitle {
    Lines lines; ///< One or two.
    float sc = 1;

    float fontSize() const { return lines.size() == 1 ? 23 : 18; }
};

struct BookName {
    std::string title;
    float sc = 1;
};

struct Catalogue {
    CardLayout layout;
    PerLanguage<std::vector<BookName>> nameByBookCheck;
    PerLanguage<std::vector<std::vector<CardTitle>>> cards_name;

    const std::vector<CardTitle>& cardsOn(int shelf, Language language) const {
        return cards_name[language].at(shelf - 1);
    }
};

/// None, and one line in the log, if the file is missing or malformed.
std::optional<Catalogue> readCatalogue(const engine::Files& files, const engine::Log& log);

} // namespace textData
