// The languages of a picture book, which knows Chinese, English and Korean only.
#pragma once

#include "tolvankBase/services/settings.h"

namespace tolvank {

/// Any other language, such as the story app's Vietnamese, reads as English; the setting itself is left as it is.
constexpr Language bookLanguage(std::optional<Language> language) {
    return language == Language::ch || language == Language::ko ? *language : Language::en;
}

struct BookLanguages {
    Language text;
    Language voice;
};

/// Read afresh, signed with the picture book's identity. A page for English only reads English whatever is saved.
inline BookLanguages readBookLanguages(Settings& settings, bool englishOnly = false) {
    if (englishOnly)
        return {Language::en, Language::en};
    const auto record = settings.read(pictureBookIdentity);
    return {bookLanguage(record.text), bookLanguage(record.voice)};
}

} // namespace tolvank
