/*
 * Answers both page forms by book page number with clip names, picture names, lines and line
 * times. The constructor reads the words and the measured times once; `open` then writes the
 * numbering and the starting state into the shared context and copies the narration into the
 * documents folder. The later queries change nothing in the book: `lineTimes` asks `lines` and
 * `clip` again, so its count follows the lines that are really shown.
 */
#include "sampler/pages/taleBook.h"

#include "tolvankBase/text/book_language.h"

#include <numeric>

namespace sampler {

TaleBook::TaleBook(SharedContext& context)
    : context(context), text(textData::readBookText(context.engine.files, context.log, tale)),
      times(textData::readLineTimes(context.engine.files, context.log, std::string(lineTimesFile))) {}

void TaleBook::open() {
    auto& book = context.book;
    // `curPage` and `allPage` count scene pages, `getNowPage` book pages: on the cover they are
    // 13, 23 and 3.
    book.curPage = scenePage(cover);
    book.allPage = scenePage(lastPage);
    book.pageGap = pageGap;
    book.recordAvailHowmany = 3;
    book.getNowPath = std::string(soundFolder);
    book.getNowPage = cover;
    book.readStyle = ReadStyle::by;
    book.autoRead_rock = false;
    book.menuShow_rock = false;
    book.beforePage = 0;
    installClips();
}

std::string TaleBook::clip(int bookPage, Language voice) const {
    return fmt::format("effect/{}/p{}_{}.mp3", soundFolder, bookPage, code(bookLanguage(voice)));
}

void TaleBook::installClips() const {
    const auto& files = context.engine.files;
    for (int page = cover; page <= lastPart; ++page)
        for (const auto language : {Language::ch, Language::en, Language::ko}) {
            const File kept{clip(page, language), Folder::documents};
            // A clip that is already kept stays as it is, without being compared with the
            // resource.
            if (files.exists(kept))
                continue;
            const auto content = files.read(File{clip(page, language)});
            if (!content) {
                context.log("the book has no clip {}", clip(page, language));
                continue;
            }
            if (const auto fault = files.replace(kept, *content))
                context.log("the clip {} cannot be kept: {}", kept.name, fault.message());
        }
}

std::string TaleBook::picture(int bookPage) const {
    return fmt::format("images/p{}_pagein.png", scenePage(bookPage));
}

std::vector<std::string> TaleBook::lines(int bookPage, Language language) const {
    if (bookPage == lastPage)
        switch (bookLanguage(language)) {
        case Language::ch: return {"完"};
        case Language::ko: return {"끝"};
        default: return {"The End"};
        }
    const int part = partOf(bookPage);
    if (!text || part < 1 || part > text->partCount())
        return {};
    const auto& entry = text->entry(part, bookLanguage(language));
    std::vector<std::string> shown;
    // Empty lines are dropped here, so every count of lines made elsewhere is a count of shown
    // lines.
    for (const auto& line : entry)
        if (!line.empty())
            shown.push_back(line);
    return shown;
}

std::vector<Milliseconds> TaleBook::lineTimes(int bookPage, Language language) const {
    const auto words = lines(bookPage, language);
    if (words.empty() || bookPage > lastPart)
        return {};
    if (times) {
        const auto& measured = times->of(bookLanguage(language), partOf(bookPage) - 1);
        // One start for each line and the end of the clip: three lines need four times. Any other
        // count falls through to the estimate.
        if (measured.size() == words.size() + 1)
            return measured;
        context.log("taleBook : {} line times for the {} lines of page {}", measured.size(), words.size(), bookPage);
    }
    const auto sound = context.engine.mixer.loadStream(File{clip(bookPage, language)});
    if (!sound)
        return {};
    const auto length = sound->length();
    std::vector<std::size_t> sizes;
    for (const auto& line : words)
        sizes.push_back(std::max<std::size_t>(1, line.size()));
    const auto whole = std::accumulate(sizes.begin(), sizes.end(), std::size_t{0});
    std::vector<Milliseconds> times{0ms};
    std::size_t said = 0;
    for (const auto size : sizes) {
        said += size;
        // Lengths are in bytes. Lines of 10 and 30 in a clip of 8000 ms give 0, 2000 and 8000;
        // adding up before dividing makes the last time the clip's whole length.
        times.push_back(length * static_cast<long>(said) / static_cast<long>(whole));
    }
    return times;
}

BookLanguages TaleBook::languages() const {
    return readBookLanguages(context.settings);
}

} // namespace sampler
