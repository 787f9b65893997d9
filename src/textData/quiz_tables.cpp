/*
 * Reads three data files into one set of tables and finds a question's strings in the flat text
 * list. The choice counts come first, since they fix both how long the text list must be and where
 * each question starts in it. A position is the length of all earlier questions plus the language
 * blocks that come before the wanted one.
 */
#include "textData/quiz_tables.h"

#include "textData/data_file.h"
#include "textData/file_names.h"

#include <algorithm>
#include <numeric>

namespace textData {

using nlohmann::json;
using Strings = std::vector<std::string>;

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(QuizContAll, howmanyChoose, answers)

namespace {

constexpr int questionCount = bookCount * questionsPerBook;

// Each entry takes its question and its choices, once per language. With counts 3 and 4 in front,
// entry 2 starts at (2 + 7) * 4 = 36. Given `questionCount` as the entry, the result is the length
// of the whole list.
int stringsBefore(const QuizContAll& tables, int entry) {
    const auto first = tables.howmanyChoose.begin();
    return (entry + std::accumulate(first, first + entry, 0)) * static_cast<int>(quizLanguages.size());
}

QuizContAll toQuizCont(const json& document) {
    auto tables = document.get<QuizContAll>();
    require(tables.howmanyChoose.size() == questionCount && tables.answers.size() == questionCount,
            "there must be three questions for every book");
    for (int entry = 0; entry < questionCount; ++entry) {
        const int choices = tables.howmanyChoose[entry];
        require(choices >= 2 && choices <= 4, "a question must have two to four choices");
        require(tables.answers[entry] >= 1 && tables.answers[entry] <= choices, "an answer is none of the choices");
    }
    return tables;
}

Strings toAudioCodes(const json& document) {
    auto codes = document.get<Strings>();
    require(codes.size() == bookCount && std::ranges::all_of(codes, isQuizAudioCode), "every book must have its code");
    return codes;
}

} // namespace

// Book 1, question 2 in Korean, with 3 choices in question 1 and 4 in its own: entry 1 starts at
// (1 + 3) * 4 = 16, its blocks hold 5 strings, Korean is block 2, so the result is 26. A book or
// question outside the table makes `at` throw.
int QuizTables::quizBeforeCheck(int book, int question, Language voice) const {
    const int entry = quizNumCheck(book) + question - 1;
    const int blockSize = 1 + quizContAll.howmanyChoose.at(entry);
    const auto block = static_cast<int>(std::ranges::find(quizLanguages, voice) - quizLanguages.begin());
    return stringsBefore(quizContAll, entry) + blockSize * block;
}

QuizQuestion QuizTables::question(int book, int number, Language voice) const {
    const int entry = quizNumCheck(book) + number - 1;
    const auto text = quiizAllText.begin() + quizBeforeCheck(book, number, voice);
    // The unchecked indexing here relies on `quizBeforeCheck`, which has already reached the same
    // entry through `at`. With three choices the range runs from `text + 1` up to, but not
    // including, `text + 4`.
    return {.text = *text,
            .choices = {text + 1, text + 1 + quizContAll.howmanyChoose[entry]},
            .answer = quizContAll.answers[entry]};
}

std::optional<QuizTables> readQuizTables(const engine::Files& files, const engine::Log& log) {
    auto tables = readDataFile(files, log, quizContFile, toQuizCont);
    if (!tables)
        return std::nullopt;
    auto texts = readDataFile(files, log, quizTextFile, [&](const json& document) {
        auto strings = document.get<Strings>();
        require(std::ssize(strings) == stringsBefore(*tables, questionCount), "it does not match the choice counts");
        return strings;
    });
    // Read only once the texts have passed, so the first failure ends the reading and a later file
    // adds no second log line.
    auto codes = texts ? readDataFile(files, log, quizAudioIndexFile, toAudioCodes) : std::nullopt;
    if (!codes)
        return std::nullopt;
    return QuizTables{std::move(*tables), std::move(*texts), std::move(*codes)};
}

} // namespace textData
