// Where each line of a book's narration begins to be heard, as the press measured it when it joined the lines' sound.
#pragma once

#include "engine/base/duration.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "textData/language.h"

#include <optional>
#include <vector>

namespace textData {

struct LineTimes {
    /// By language and clip (clip 1 first): the time into the clip at which each shown line begins, then the clip's
    /// end. A clip without shown lines has none.
    PerLanguage<std::vector<std::vector<engine::Milliseconds>>> clips;

    /// Those of one clip; empty when the file gives none.
    const std::vector<engine::Milliseconds>& of(Language language, int clip) const;
};

/// Refuses a file whose times do not rise within a clip, in one log line.
std::optional<LineTimes> readLineTimes(const engine::Files& files, const engine::Log& log, const std::string& name);

} // namespace textData
