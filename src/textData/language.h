// The four languages in which the tales are written and spoken.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace textData {

enum class Language { ko, en, vi, ch };

inline constexpr std::array languages{Language::ko, Language::en, Language::vi, Language::ch};

/// One value for each language, in the order of `languages`.
template <typename T>
struct PerLanguage {
    std::array<T, languages.size()> values{};

    constexpr T& operator[](Language language) { return values[static_cast<std::size_t>(language)]; }
    constexpr const T& operator[](Language language) const { return values[static_cast<std::size_t>(language)]; }
    bool operator==(const PerLanguage&) const = default;
};

/// As it stands in file names, data files and the settings.
constexpr std::string_view code(Language language) {
    return PerLanguage<std::string_view>{{"ko", "en", "vi", "ch"}}[language];
}

constexpr std::optional<Language> languageOf(std::string_view languageCode) {
    for (const auto language : languages)
        if (code(language) == languageCode)
            return language;
    return std::nullopt;
}

} // namespace textData
