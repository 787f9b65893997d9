// What the voices are to say, and the voices that say it.
#pragma once

#include "press/sound/clip.h"
#include "press/tale/tale.h"

namespace press {

/// Something to be said in one language, as the voice is to read it.
struct Speech {
    Language language = Language::en;
    std::string text; ///< Empty for a moment of music.

    bool operator==(const Speech&) const = default;
};

/// The words as the voice is to read them: their spoken form, or else their lines, composed, with the tale's
/// pronunciations in place (the longest match wins) and without what a voice would read out wrongly.
Speech spokenForm(const Wording& words, Language language, const std::vector<Pronunciation>& pronounce);

/// The same, line by line: one speech for each line that shows, in order, some perhaps empty; or, when the voice is
/// given a spoken form of its own, that form alone.
std::vector<Speech> spokenLines(const Wording& words, Language language, const std::vector<Pronunciation>& pronounce);

/// Says each speech, all at once: English with many sentences for each process of its voice, the other languages
/// one process each, over all the cores. The clips are trimmed and of one loudness; an empty speech is silence.
std::vector<Clip> speak(const std::vector<Speech>& speeches);

} // namespace press
