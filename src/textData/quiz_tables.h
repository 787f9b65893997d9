// The questions, choices and answers of all the quizzes, and the codes that name their clips.
#pragma once

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "textData/books.h"
#include "textData/language.h"

namespace textData {

/// The order of the language blocks within a question of the text list.
inline constexpr std::array quizLanguages{Language::ch, Language::en, Language::ko, Language::vi};

/// Three entries per book.
struct QuizContAll {
    std::vector<int> howmanyChoose;
    std::vector<int> answers;
};

/// Texts are shown as they are, trailing blanks included.
struct QuizQuestion {
    std::string text;
    std::vector<std::string> choices;
    int answer = 0;
};

struct QuizTables {
    QuizContAll quizContAll;
    /// Book by book, question by question, language by language: the question, then its choices.
    std::vector<std::string> quiizAllText;
    std::vector<std::string> quizAudioIndex;

    /// How many entries of `quizContAll` come before the book's.
    static int quizNumCheck(int book) { return (book - 1) * questionsPerBook; }
    /// How many strings of `quiizAllText` come before the question's text.
    int quizBeforeCheck(int book, int question, Language voice) const;

    QuizQuestion question(int book, int number, Language voice) const;
    const std::string& audioCode(int book) const { return quizAudioIndex.at(book - 1); }
};

/// None, and one line in the log, if a file is missing or malformed or the files disagree.
std::optional<QuizTables> readQuizTables(const engine::Files& files, const engine::Log& log);

} // namespace textData
