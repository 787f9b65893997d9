/*
 * Checks the readers of the book data against a small, valid set of files that the fixture builds
 * in memory as JSON and then writes into the sandbox. Most tests read that set and compare places,
 * times and texts that can be worked out by hand. The last one spoils one file at a time, expects
 * a refusal, and puts the good content back from memory before the next.
 */
#include "tests/support/sandbox.h"
#include "textData/book_text.h"
#include "textData/catalogue.h"
#include "textData/current_book.h"
#include "textData/file_names.h"
#include "textData/quiz_tables.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace textData {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

struct TextData : testing::Test, tests::Sandbox {
    TextData() {
        for (const auto language : languages) {
            sound[subtitleFile(7)][code(language)] = json::parse(R"([[""], ["Title", "More"], ["a ", "b", "c"]])");
            sound[catalogueFile]["nameByBookCheck"][code(language)] = json(bookCount, {{"title", "T"}, {"sc", 1}});
            // The four shelves hold 41 + 20 + 31 + 8 = 100 cards, so book 92 is card 92 - 61 = 31
            // of shelf 3.
            for (const int size : {41, 20, 31, 8})
                sound[catalogueFile][code(language)]["cards_name"].push_back(json(size, {{"lines", {"T"}}, {"sc", 1}}));
        }
        sound[catalogueFile].update(
            {{"thisW", 264}, {"thisH", 228}, {"startX", 228}, {"startY", 391}, {"gapX", 10}, {"gapY", 50}});
        sound[cueListFile(7)] = {"00:00:00:00", "00:00:03:12", "00:01:19:29"};
        sound[quizContFile] = {{"howmanyChoose", json(300, 4)}, {"answers", json(300, 1)}};
        // Index 2 is the third quiz of book 1. Its shorter list of choices shifts every text after
        // it, which a fixed stride would miss.
        sound[quizContFile]["howmanyChoose"][2] = 3;
        sound[quizAudioIndexFile] = json(bookCount, "a0101");
        // A quiz has a question and four choices in each of four languages, 20 texts; the quiz
        // with three choices has 16, hence the 4 taken off. Each text is its own position counted
        // from 1.
        for (int position = 1; position <= 300 * 20 - 4; ++position)
            sound[quizTextFile].push_back(std::to_string(position));
        for (const auto& [name, content] : sound.items())
            write(name, content.dump());
    }

    // The && stops at the first reader that refuses, so a later one cannot add log lines of its
    // own.
    bool readsAll() const {
        return readCatalogue(files, log) && readQuizTables(files, log) && readBookText(files, log, 7);
    }

    json sound; // The files, by name.
};

TEST_F(TextData, BooksAreNumberedAcrossTheShelves) {
    for (const auto& [book, shelf, position] :
         {std::array{1, 1, 1}, {41, 1, 41}, {42, 2, 1}, {92, 3, 31}, {100, 4, 8}}) {
        EXPECT_EQ(placeOf(book), (ShelfPlace{shelf, position}));
        EXPECT_EQ((CurrentBook{shelf, position}.book_check()), book);
        EXPECT_FALSE((CurrentBook{shelf, position}.check_not_ready(log)));
    }
    EXPECT_TRUE((CurrentBook{4, 9}.check_not_ready(log)));
    EXPECT_EQ(lines.size(), 1);
}

TEST_F(TextData, CardsStandInRowsOfFourThatMeet) {
    const auto layout = readCatalogue(files, log).value().layout;
    // Card 4 is three steps of 264 + 10 to the right of 228, which gives 1050. Card 41 opens the
    // eleventh row; rows step by the height of 228 alone, without gapY.
    EXPECT_EQ(layout.centreOf(4), (engine::Point{1050, 391}));
    EXPECT_EQ(layout.centreOf(41), (engine::Point{228, 391 + 10 * 228}));
}

TEST_F(TextData, AFrameCountsThirtyMillisecondsAndTheLastPartEndsAfterAnHour) {
    const auto text = readBookText(files, log, 7).value();
    // 3 s and 12 frames of 30 ms make 3360 ms.
    EXPECT_EQ(text.cueStartMs(2), 3360ms);
    EXPECT_EQ(text.cueStartMs(3), 79870ms);
    EXPECT_EQ(text.startSecond(3), 79);
    EXPECT_EQ(text.startSecond(4), 3600);
    EXPECT_EQ(text.title(Language::vi), "Title");
}

TEST_F(TextData, QuizTextsAreFoundByPosition) {
    using enum Language;
    const auto quiz = readQuizTables(files, log).value();
    EXPECT_EQ(quiz.quizBeforeCheck(1, 1, ch), 0);
    EXPECT_EQ(quiz.quizBeforeCheck(1, 1, ko), 10);
    EXPECT_EQ(quiz.quizBeforeCheck(2, 1, en), 61);
    // Two quizzes take 40 texts, and ch, en and ko of the third take 4 each, so the vi question
    // has index 52 and reads "53".
    EXPECT_EQ(quiz.question(1, 3, vi).text, "53");
    EXPECT_EQ(quiz.question(1, 3, vi).choices, (Lines{"54", "55", "56"}));
    EXPECT_EQ(quiz.question(100, 3, vi).choices.back(), quiz.quiizAllText.back());
}

TEST_F(TextData, AMissingOrMalformedFileGivesOneLineThatNamesIt) {
    const auto expectRefused = [&](const std::string& file) {
        lines.clear();
        EXPECT_FALSE(readsAll());
        EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr(file)));
        // Restoring the file keeps the next damage the only one.
        write(file, sound[file].dump());
    };
    ASSERT_TRUE(readsAll());

    for (const auto& [file, content] : sound.items()) {
        std::filesystem::remove(files.path(file));
        expectRefused(file);
        for (const auto* text : {"[\"cut", "7", "[]"}) {
            write(file, text);
            expectRefused(file);
        }
    }

    // Each value is valid JSON that breaks one rule: answer 4 exceeds that quiz's three choices,
    // and the third cue repeats the second's time instead of coming later.
    const struct {
        std::string file, where;
        json value;
    } damages[] = {
        {catalogueFile, "/vi/cards_name/3", json::array()},
        {catalogueFile, "/ko/cards_name/0/0/lines", json::array()},
        {quizContFile, "/answers/2", 4},
        {quizContFile, "/howmanyChoose/0", -1},
        {quizAudioIndexFile, "/5", "../.."},
        {cueListFile(7), "/1", "0:0:3:12"},
        {cueListFile(7), "/2", "00:00:03:12"},
        {subtitleFile(7), "/ch", json::parse(R"([[""], ["Title"]])")},
        {subtitleFile(7), "/en/1", json::array()},
    };
    for (const auto& [file, where, value] : damages) {
        SCOPED_TRACE(where);
        auto content = sound[file];
        content[json::json_pointer(where)] = value;
        write(file, content.dump());
        expectRefused(file);
    }
}

} // namespace
} // namespace textData
