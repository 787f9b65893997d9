/*
 * Loads the catalogue first and the quiz tables only if that succeeded, and returns a library only
 * when both are there.
 */
#include "tolvankBase/services/library.h"

namespace tolvank {

std::optional<Library> Library::read(const engine::Files& files, const engine::Log& log) {
    auto catalogue = textData::readCatalogue(files, log);
    auto quiz = catalogue ? textData::readQuizTables(files, log) : std::nullopt;
    if (!quiz)
        return std::nullopt;
    return Library{std::move(*catalogue), std::move(*quiz)};
}

} // namespace tolvank
