// What the environment variables tell of the user's language and folders.
#pragma once

#include "engine/io/files.h"

#include <functional>

namespace host {

/// A variable's value; empty when it is not set.
using Environment = std::function<std::string(const char* name)>;

std::string processEnvironment(const char* name);

/// Such as "ko", from the first of LC_ALL, LC_MESSAGES, LANGUAGE and LANG that is set; "en" if it names no language.
std::string deviceLanguage(const Environment& environment);

/// The program's own folders by the XDG convention, empty for a user without a home, and the resources that were
/// installed with the executable.
engine::Files::Roots defaultFolders(std::string_view program, const std::filesystem::path& executable,
                                    const Environment& environment);

} // namespace host
