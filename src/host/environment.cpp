/*
 * Works out the language and the folders from variables that it reads through a function handed
 * in, so a caller can supply an environment other than the process's own.
 */
#include "host/environment.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace host {

namespace fs = std::filesystem;

namespace {

/// The "ko" of "ko_KR.UTF-8", and of the list "ko:en".
std::string languageOf(const std::string& locale) {
    // "C.UTF-8" leaves "C" and "POSIX" stays whole; neither has two or three letters, so both give
    // "en".
    std::string code = locale.substr(0, locale.find_first_of("_-.@:"));
    std::ranges::transform(code, code.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return code.size() == 2 || code.size() == 3 ? code : "en";
}

} // namespace

std::string processEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string deviceLanguage(const Environment& environment) {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANGUAGE", "LANG"})
        if (const auto locale = environment(variable); !locale.empty())
            return languageOf(locale);
    return "en";
}

engine::Files::Roots defaultFolders(std::string_view program, const fs::path& executable,
                                    const Environment& environment) {
    const auto own = [&](const char* variable, const char* belowHome) {
        // An unset variable gives an empty path, which is not absolute, so it falls back to the
        // home folder as a relative one does.
        if (const fs::path base = environment(variable); base.is_absolute())
            return base / program;
        const fs::path home = environment("HOME");
        return home.empty() ? home : home / belowHome / program;
    };
    return {.resources = executable.parent_path().parent_path() / "share/quillomar",
            .documents = own("XDG_DATA_HOME", ".local/share"),
            .temporary = own("XDG_CACHE_HOME", ".cache")};
}

} // namespace host
