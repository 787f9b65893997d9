/*
 * Reads a tale's YAML into a `Tale`, and finds the files by book number. `readTale` refuses
 * unknown keys, fills the fields through small readers for the different kinds of node, and then
 * appends the numbered parts behind the intro and the title. Keys fetched with `at` are required,
 * while optional ones are fetched with `[]` and leave a default when missing. A breach of the
 * format ends the reading at once through `fail`.
 */
#include "press/tale/tale_file.h"

#include <fmt/core.h>

namespace press {

namespace fs = std::filesystem;

namespace {

constexpr Cue usualTitleCue{.second = 3, .frame = 12};

Lines readLines(const Yaml& node, std::size_t most) {
    // A plain text counts as one line and an empty list is refused below, so the result has at
    // least one line; the text rules call `front()` on that ground.
    if (!node.isList() || most == 1)
        return {node.text()};
    if (node.items().empty() || node.items().size() > most)
        node.fail(fmt::format("`{}` must have 1 to {} lines", node.key(), most));
    Lines lines;
    for (const auto& line : node.items())
        lines.push_back(line.text());
    return lines;
}

Passage readPassage(const Yaml& node, std::size_t mostLines) {
    const auto say = node["say"];
    say.allowOnly({"ko", "en", "vi", "ch"});
    Passage passage;
    for (const auto language : languages) {
        const auto lines = node.at(code(language));
        // This assigns the whole `Wording`, so `say` has to be filled in afterwards or it would be
        // lost.
        passage[language] = {.lines = readLines(lines, mostLines), .place = lines.place()};
        if (const auto spoken = say[code(language)])
            passage[language].say = spoken.text();
    }
    return passage;
}

// `readPassage` accepts a `say`; the key check here is what keeps it out of the card and the
// surplus.
Passage readUnspoken(const Yaml& node, std::size_t mostLines) {
    node.allowOnly({"ko", "en", "vi", "ch"});
    return readPassage(node, mostLines);
}

std::optional<Cue> readCue(const Yaml& node) {
    if (!node)
        return std::nullopt;
    // A missing cue is left open, for fitting to supply, but a malformed one is an error.
    if (const auto cue = Cue::parse(node.text()))
        return cue;
    node.fail(fmt::format("`{}` is no timecode of the form 00:MM:SS:FF", node.text()));
}

// When the file has no intro, the cue is the default one and the text stays empty.
Part readIntro(const Yaml& node) {
    node.allowOnly({"cue", "fixed"});
    return {.number = Tale::introPart, .cue = readCue(node["cue"]).value_or(Cue{}), .fixed = true, .node = node};
}

Part readPart(const Yaml& node, int number) {
    node.allowOnly({"part", "cue", "fixed", "ko", "en", "vi", "ch", "say", "scene"});
    // The title may leave out `part`, but if written it must be 2. Elsewhere the key is required
    // and must match the position: the first entry of `parts` is number 3.
    if ((number != Tale::titlePart || node["part"]) && node.at("part").whole() != number)
        node["part"].fail(fmt::format("part {} is due here", number));
    // `at("cue")` is reached only when the `fixed` flag is true, so a part marked as fixed must
    // also write its cue.
    return {.number = number,
            .cue = readCue(node["cue"]),
            .fixed = node["fixed"] && node["fixed"].flag() && node.at("cue"),
            .text = readPassage(node, 3),
            .node = node};
}

Part readTitle(const Yaml& node) {
    auto title = readPart(node, Tale::titlePart);
    title.cue = title.cue.value_or(usualTitleCue);
    // Set whatever the file says, so that fitting keeps this cue and `withCues` leaves it alone.
    title.fixed = true;
    return title;
}

Question readQuestion(const Yaml& node) {
    node.allowOnly({"ko", "en", "vi", "ch", "say", "choices", "answer"});
    Question question{.text = readPassage(node, 1), .answer = node.at("answer").whole()};
    for (const auto& choice : node.at("choices").items()) {
        choice.allowOnly({"ko", "en", "vi", "ch", "say"});
        question.choices.push_back(readPassage(choice, 1));
    }
    const auto count = std::ssize(question.choices);
    if (count < 2 || count > 4)
        node["choices"].fail("a question has two to four choices");
    // Answers count from 1: with three choices, 1 to 3 pass, and 0 or 4 fails.
    if (question.answer < 1 || question.answer > count)
        node["answer"].fail(fmt::format("the answer must be 1 to {}", count));
    return question;
}

Quiz readQuiz(const Yaml& node) {
    node.allowOnly({"audio", "questions"});
    Quiz quiz{.audio = node.at("audio").text()};
    if (!textData::isQuizAudioCode(quiz.audio))
        node["audio"].fail("the audio code is a small letter and four digits");
    for (const auto& question : node.at("questions").items())
        quiz.questions.push_back(readQuestion(question));
    if (quiz.questions.size() != textData::questionsPerBook)
        node["questions"].fail("a quiz has three questions");
    return quiz;
}

PerLanguage<std::vector<Pronunciation>> readPronunciations(const Yaml& node) {
    node.allowOnly({"ko", "en", "vi", "ch"});
    PerLanguage<std::vector<Pronunciation>> pronunciations;
    for (const auto language : languages) {
        const auto words = node[code(language)];
        for (const auto& word : words.entries()) {
            if (word.key().empty())
                word.fail("a pronunciation needs its word");
            pronunciations[language].push_back({word.key(), word.text()});
        }
    }
    return pronunciations;
}

} // namespace

fs::path taleFile(const fs::path& folder, int book) {
    return folder / (textData::paddedBookNumber(book) + ".yaml");
}

std::vector<int> booksIn(const fs::path& folder) {
    std::vector<int> books;
    // Counting through the book numbers instead of listing the folder gives the order and passes
    // over files with other names.
    for (int book = 1; book <= textData::bookCount; ++book)
        if (fs::exists(taleFile(folder, book)))
            books.push_back(book);
    return books;
}

Tale readTale(const fs::path& folder, int book) {
    return readTale(Yaml::load(taleFile(folder, book)), book);
}

Tale readTale(const Yaml& document, int book) {
    document.allowOnly({"origin", "pronounce", "card", "cast", "cover", "intro", "title", "parts", "surplus", "quiz"});
    Tale tale{.book = book,
              .file = document.place().file,
              .origin = document.at("origin").text(),
              .pronounce = readPronunciations(document["pronounce"]),
              .card = readUnspoken(document.at("card"), 2),
              .parts = {readIntro(document["intro"]), readTitle(document.at("title"))},
              .quiz = readQuiz(document.at("quiz")),
              .cast = document["cast"],
              .cover = document["cover"]};
    // `partCount()` grows with each part, so the numbers run on from 3 and part k lies at index k
    // - 1, as `Tale::part` and the cue fitting expect.
    for (const auto& part : document.at("parts").items())
        tale.parts.push_back(readPart(part, tale.partCount() + 1));
    const auto surplus = document["surplus"];
    for (const auto& entry : surplus.items())
        tale.surplus.push_back(readUnspoken(entry, 3));
    return tale;
}

} // namespace press
