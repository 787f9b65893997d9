// The hundred books as start-up loads them, and the one that the child has chosen.
#pragma once

#include "textData/catalogue.h"
#include "textData/current_book.h"
#include "textData/quiz_tables.h"

namespace tolvank {

struct Library {
    /// None, after one log line, when a file is missing or malformed.
    static std::optional<Library> read(const engine::Files& files, const engine::Log& log);

    textData::Catalogue shalve_cards;
    textData::QuizTables quiz;
    textData::CurrentBook current; ///< Only the shelf sets it.
};

} // namespace tolvank
