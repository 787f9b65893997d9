/*
 * Reads a book's two files, cues first, since the subtitles are checked against their number. A
 * failed check throws inside readDataFile(), which logs it and returns nothing.
 */
#include "textData/book_text.h"

#include "textData/data_file.h"
#include "textData/file_names.h"

namespace textData {

using nlohmann::json;

namespace {

std::vector<Cue> toCues(const json& document) {
    std::vector<Cue> cues;
    for (const auto& timecode : document.get<std::vector<std::string>>()) {
        const auto cue = Cue::parse(timecode);
        require(cue.has_value(), "a cue is not of the form 00:MM:SS:FF");
        // Equal cues are refused too, so no part has zero length.
        require(cues.empty() || cues.back() < *cue, "the cues do not rise");
        cues.push_back(*cue);
    }
    require(cues.size() >= 2, "a book has at least an intro and a title");
    return cues;
}

} // namespace

std::optional<BookText> readBookText(const engine::Files& files, const engine::Log& log, int book) {
    const auto cues = readDataFile(files, log, cueListFile(book), toCues);
    // The failure is already logged, and stopping here keeps it to one line.
    if (!cues)
        return std::nullopt;
    return readDataFile(files, log, subtitleFile(book), [&](const json& document) {
        BookText text{.cues = *cues};
        for (const auto language : languages) {
            auto& entries = document.at(code(language)).get_to(text.subtitles[language]);
            // Each part looks up its entry by number, so a shortage would fail later; a surplus
            // does no harm.
            require(entries.size() >= cues->size(), "there are fewer entries than cues");
            for (const auto& lines : entries)
                require(!lines.empty() && lines.size() <= 3, "an entry must have one to three lines");
        }
        return text;
    });
}

} // namespace textData
