// A few gentle instruments, played from a list of notes.
#pragma once

#include "press/sound/clip.h"

namespace press {

enum class Instrument {
    musicBox,
    marimba,
    harp,
    flute,
    rustle, ///< A swell of noise around the pitch: wind, a slide, a landing sheet.
    paper,  ///< A sheet that lifts and swishes past: crackling noise, brightest where it is loudest, near the pitch.
};

struct Phrase {
    Instrument instrument;
    /// One word per beat: a note such as "C5" or "F#4", a chord such as "C4+E4+G4", or "." for a rest.
    std::string_view notes;
    Milliseconds beat = 0ms;
    Milliseconds ring = 600ms; ///< How long each note sounds.
    Milliseconds at = 0ms;
    float volume = 1;
};

struct Tune {
    Milliseconds length;
    float loudness = 0.1f;
    std::vector<Phrase> phrases;
};

Clip play(const Tune& tune);

} // namespace press
