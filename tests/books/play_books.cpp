// Usage: play_books ARCHIVES [BOOK...]
//
// Plays each book (all of them by default) as the press packed it into ARCHIVES: unpacked as a download unpacks it,
// read on the test clock from the intro through every part, then its quiz, every question and choice spoken, to the
// result. Each book speaks another of the four voices. A file that the app asks for and cannot read fails the book,
// with the part and the file.

#include "engine/io/zip.h"
#include "tests/support/app/test_app.h"
#include "textData/book_text.h"
#include "textData/file_names.h"
#include "tolvankBase/net/downloadData.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdlib>

namespace {

using namespace tests;
using textData::Language;

/// The lines that the app writes when a file that it asks for is missing or damaged.
constexpr std::array unreadable{"Cannot read the sound", "cannot read the picture", "images is no more"};

class BookPlay : public TestApp {
public:
    BookPlay(const std::filesystem::path& archives, int book)
        : book_(book), voice_(textData::languages[static_cast<std::size_t>(book - 1) % textData::languages.size()]) {
        unpack(archives / textData::effectArchivePath, {.refuses = touchesChildData});
        unpack(archives / textData::bookArchivePath(book), bookArchiveOptions(book));
    }

    /// The faults found, one a line.
    std::vector<std::string> play() {
        if (!faults_.empty())
            return faults_;
        tale_ = textData::readBookText(engine.files, log, book_).value();
        context.settings.put(setting::voice, voice_);
        open(pageName::video, book_);
        if (readToTheEnd())
            answerTheQuiz();
        return faults_;
    }

    std::string heading() const {
        return fmt::format("book {:03} ({}, {} parts)", book_, textData::code(voice_), tale_.partCount());
    }

private:
    void unpack(const std::filesystem::path& archive, const UnzipOptions& options) {
        if (const auto unzipped = extractZip(archive, engine.files.root(Folder::documents), options); unzipped.error)
            fault("unpacking {}: {}", archive.filename().string(), *unzipped.error);
    }

    template <typename... Values>
    void fault(fmt::format_string<Values...> format, Values&&... values) {
        faults_.push_back(fmt::format(format, std::forward<Values>(values)...));
    }

    int part() const { return context.SB.autoPlayBox_now; }

    std::string place(const std::string& where) const { return where.empty() ? fmt::format("part {}", part()) : where; }

    /// Puts the log lines since the last look down to the part, or the place given.
    void look(const std::string& where) {
        for (; seenLines_ < lines.size(); ++seenLines_)
            for (const auto* sign : unreadable)
                if (lines[seenLines_].find(sign) != std::string::npos)
                    fault("{}: {}", place(where), lines[seenLines_]);
    }

    /// Frame by frame, looking at the log after each.
    bool waitFor(const std::function<bool()>& condition, Milliseconds atMost, const std::string& where) {
        const bool met = waitUntil(
            [&] {
                look(where);
                return condition();
            },
            atMost);
        if (!met)
            fault("{}: still waiting after {} s", place(where), atMost.count() / 1000);
        return met;
    }

    void watch(Milliseconds duration, const std::string& where) {
        for (; duration > 0ms; duration -= frameTime) {
            wait(std::min(duration, frameTime));
            look(where);
        }
    }

    // Each part speaks its own clip (the intro, then clip k - 1 for part k). After the last clip comes a second of
    // its pictures, up to which the archive has them.
    /// False if it never came to the end.
    bool readToTheEnd() {
        const int parts = tale_.partCount();
        std::vector<bool> heard(static_cast<std::size_t>(parts) + 1);
        const auto clipOf = [&](int part) {
            return part == 1 ? std::string(textData::introClipFile) : textData::narrationFile(book_, voice_, part - 1);
        };
        const auto lastEnded = [&] {
            if (part() >= 1 && part() <= parts && playing(speak_channel) == clipOf(part()))
                heard[static_cast<std::size_t>(part())] = true;
            return part() == parts && heard.back() && playing(speak_channel).empty();
        };
        if (!waitFor(lastEnded, tale_.cueStartMs(parts) + 10min, ""))
            return false;
        watch(1s, "");
        for (int part = 1; part <= parts; ++part)
            if (!heard[static_cast<std::size_t>(part)])
                fault("part {}: its clip {} was never heard", part, clipOf(part));
        return true;
    }

    void tapWhenShown(const std::string& name, const std::string& where) {
        if (waitFor([&] { return static_cast<bool>(find(name)); }, 5s, where + ", waiting for " + name)) {
            watch(350ms, where); // It has slid into place.
            tap(name);
        }
    }

    void expectSpoken(const std::string& clip, const std::string& where) {
        look(where);
        if (playing(speak_channel) != clip)
            fault("{}: {} was not spoken, but \"{}\"", where, clip, playing(speak_channel));
    }

    // Every question and every choice is tapped, and so spoken; the right answer is kept, and the score is full.
    void answerTheQuiz() {
        tapWhenShown("btn_quiz", "the end of the reading");
        tapWhenShown("quiz_question", "the quiz");
        const auto& quiz = context.library.quiz;
        for (int number = 1; number <= textData::questionsPerBook; ++number) {
            const auto where = fmt::format("question {}", number);
            const auto asked = quiz.question(book_, number, voice_);
            watch(800ms, where);
            tap("quiz_question");
            expectSpoken(textData::quizClipFile(quiz.audioCode(book_), voice_, number, 0), where);
            for (int choice = 1; choice <= std::ssize(asked.choices); ++choice) {
                tap(fmt::format("marks_{}", choice));
                expectSpoken(textData::quizClipFile(quiz.audioCode(book_), voice_, number, choice),
                             fmt::format("{}, choice {}", where, choice));
            }
            tap(fmt::format("marks_{}", asked.answer));
            tap(number < textData::questionsPerBook ? "btn_next" : "g_submit");
        }
        const auto scored = [&] { return find("char_star_3") && find("good_ment"); };
        if (waitFor(scored, 5s, "the result"))
            watch(1s, "the result"); // Its sound.
    }

    int book_;
    Language voice_;
    textData::BookText tale_;
    std::size_t seenLines_ = 0;
    std::vector<std::string> faults_;
};

std::vector<int> booksFrom(int count, char** given) {
    std::vector<int> books;
    for (int index = 0; index < count; ++index) {
        const std::string_view text = given[index];
        int book = 0;
        if (std::from_chars(text.data(), text.data() + text.size(), book).ptr != text.data() + text.size() ||
            book < 1 || book > textData::bookCount)
            throw std::invalid_argument(fmt::format("not a book number: {}", text));
        books.push_back(book);
    }
    if (books.empty())
        for (int book = 1; book <= textData::bookCount; ++book)
            books.push_back(book);
    return books;
}

} // namespace

int main(int argc, char** argv) try {
    if (argc < 2)
        throw std::invalid_argument("usage: play_books ARCHIVES [BOOK...]");
    const std::filesystem::path archives = argv[1];
    int passed = 0;
    int failed = 0;
    for (const int book : booksFrom(argc - 2, argv + 2)) {
        BookPlay play(archives, book);
        const auto faults = play.play();
        fmt::print("{}: {}\n", play.heading(), faults.empty() ? "played to the result" : "FAILED");
        for (const auto& fault : faults)
            fmt::print("    {}\n", fault);
        ++(faults.empty() ? passed : failed);
        std::fflush(stdout);
    }
    fmt::print("books: {} passed, {} failed\n", passed, failed);
    return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& problem) {
    fmt::print(stderr, "play_books: {}\n", problem.what());
    return EXIT_FAILURE;
}
