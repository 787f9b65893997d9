/*
 * Picks the cache folder from the environment, taking a variable that is set but empty as not set,
 * and falls back on the temporary folder.
 */
#include "press/commands/commands.h"

#include <cstdlib>

namespace press {

std::filesystem::path defaultCache() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
        return std::filesystem::path(cache) / "quillomar-press";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".cache" / "quillomar-press";
    return std::filesystem::temp_directory_path() / "quillomar-press";
}

} // namespace press
