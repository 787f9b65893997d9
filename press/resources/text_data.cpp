/*
 * Builds the JSON files that the app reads: the catalogue, the quiz tables, and the cues and
 * subtitles of the tales that are cued. The catalogue and the quiz tables cover all places on the
 * shelves, so the tales are first laid over blank books. The tables are flat lists whose parts
 * match by position, which makes the order of the loops part of the format.
 */
#include "press/resources/text_data.h"

#include "textData/file_names.h"
#include "textData/quiz_tables.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace press {

namespace {

using Json = nlohmann::ordered_json;
using namespace textData;

Product dataFile(std::string name, const Json& content) {
    return readyMade(std::move(name), content.dump() + '\n');
}

// Book numbers start at 1, and book 3 goes to index 2. A number off the shelves makes at() throw.
std::vector<Tale> onFullShelves(const std::vector<Tale>& tales) {
    const Question blank{.choices = std::vector<Passage>(2), .answer = 1};
    std::vector<Tale> books(bookCount, Tale{.quiz = {"a0000", {blank, blank, blank}}});
    for (const auto& tale : tales)
        books.at(tale.book - 1) = tale;
    return books;
}

Json catalogue(const std::vector<Tale>& books) {
    Json record{{"thisW", 264}, {"thisH", 228}, {"startX", 228}, {"startY", 391}, {"gapX", 10}, {"gapY", 50}};
    for (const auto language : languages) {
        for (int book = 1; const auto& tale : books) {
            const auto& lines = tale.card[language].lines;
            const auto title = fmt::to_string(fmt::join(lines, language == Language::ch ? "" : " "));
            // A title on one line is shown at full size, any other at 0.75. The words "Red" and
            // "Hen" on two lines join to "Red Hen", or without a blank in `ch`.
            record["nameByBookCheck"][code(language)].push_back(
                {{"title", title}, {"sc", lines.size() == 1 ? 1 : 0.75}});
            // Advances the book number, so blank books must be walked through as well.
            record[code(language)]["cards_name"][placeOf(book++).shelf - 1].push_back({{"lines", lines}, {"sc", 1}});
        }
    }
    return record;
}

// For each question and language, `texts` takes the question and then its choices. A question with
// 2 choices thus fills 3 entries per language, and `howmanyChoose` tells where the next one
// begins. Passages need at least one line, as the first is used.
std::vector<Product> quizTables(const std::vector<Tale>& books) {
    Json texts, counts, codes;
    for (const auto& tale : books) {
        codes.push_back(tale.quiz.audio);
        for (const auto& question : tale.quiz.questions) {
            counts["howmanyChoose"].push_back(question.choices.size());
            counts["answers"].push_back(question.answer);
            for (const auto language : quizLanguages) {
                texts.push_back(question.text[language].lines.front());
                for (const auto& choice : question.choices)
                    texts.push_back(choice[language].lines.front());
            }
        }
    }
    return {dataFile(quizTextFile, texts), dataFile(quizContFile, counts), dataFile(quizAudioIndexFile, codes)};
}

// Each part must have a cue; textDataOf calls this just for tales that pass isCued.
Json cueList(const Tale& tale) {
    Json cues;
    for (const auto& part : tale.parts)
        cues.push_back(part.cue->timecode());
    return cues;
}

Json subtitleTable(const Tale& tale) {
    Json table;
    for (const auto language : languages) {
        auto& entries = table[code(language)];
        for (const auto& part : tale.parts)
            entries.push_back(part.text[language].lines);
        // Surplus entries come after the parts, so that entry and cue numbers still agree.
        for (const auto& entry : tale.surplus)
            entries.push_back(entry[language].lines);
    }
    return table;
}

} // namespace

std::vector<Product> textDataOf(const std::vector<Tale>& tales) {
    const auto books = onFullShelves(tales);
    auto products = quizTables(books);
    products.push_back(dataFile(catalogueFile, catalogue(books)));
    // Goes through the real tales, not the filled shelves, so blank books get no cue or subtitle
    // files.
    for (const auto& tale : tales) {
        if (tale.isCued()) {
            products.push_back(dataFile(cueListFile(tale.book), cueList(tale)));
            products.push_back(dataFile(subtitleFile(tale.book), subtitleTable(tale)));
        }
    }
    return products;
}

} // namespace press
