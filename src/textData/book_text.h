// One book's cue list and subtitle table.
#pragma once

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "textData/books.h"
#include "textData/cue.h"
#include "textData/language.h"

namespace textData {

/// Part 1 is the intro and part 2 the title.
struct BookText {
    /// Where the last part is taken to end.
    static constexpr engine::Milliseconds endEntry = std::chrono::hours{1};

    std::vector<Cue> cues; ///< One for each part, rising.
    /// An entry of one to three lines for each part, and perhaps surplus ones that are never shown.
    PerLanguage<std::vector<Lines>> subtitles;

    int partCount() const { return static_cast<int>(cues.size()); }
    /// For the part after the last, the end entry.
    engine::Milliseconds cueStartMs(int part) const {
        return part > partCount() ? endEntry : cues.at(part - 1).start();
    }
    int startSecond(int part) const { return static_cast<int>(cueStartMs(part) / std::chrono::seconds{1}); }

    const Lines& entry(int part, Language language) const { return subtitles[language].at(part - 1); }
    /// The first line alone, as the quiz shows it.
    const std::string& title(Language language) const { return entry(2, language).front(); }
};

/// None, and one line in the log, if either file is missing or malformed.
std::optional<BookText> readBookText(const engine::Files& files, const engine::Log& log, int book);

} // namespace textData
