// The spoken clips of a book's archive, made once for each thing said and kept.
#pragma once

#include "press/sound/speech.h"

#include <filesystem>

namespace press {

/// A clip that a book's archive holds.
struct SpokenClip {
    std::string file; ///< Where the app looks for it.
    int part = 0;     ///< The part that it narrates; 0 for the quiz.
    Language language = Language::en;
    /// Said one after another: a part's lines each on its own, so that where each begins is known, or its spoken
    /// form alone, which its lines then share by their lengths. All empty for a part without words, which gets a
    /// little music instead.
    std::vector<Speech> pieces;
    /// The length of each line that a part shows, in bytes; none for the quiz.
    std::vector<std::size_t> lineLengths;
};

/// Narration clips 1 to parts - 1 and the quiz clips, in all four languages.
std::vector<SpokenClip> spokenClipsOf(const Tale& tale);

/// An MP3 file and how long it plays.
struct Recording {
    std::string mp3;
    Milliseconds length{};
    /// Where each shown line begins to be heard, and last where the clip ends; empty without shown lines.
    std::vector<Milliseconds> lineTimes;
};

/// Keeps every clip in a folder under a name made from what it was made from, so that nothing is said twice.
class Recordings {
public:
    explicit Recordings(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// In the order of the clips; those not kept yet are said first.
    std::vector<Recording> of(const std::vector<SpokenClip>& clips) const;

private:
    std::filesystem::path keptFile(const SpokenClip& clip) const;

    std::filesystem::path folder_;
};

} // namespace press
