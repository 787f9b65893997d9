#include "press/sound/tunes.h"

#include "textData/file_names.h"

namespace press {

using enum Instrument;

// Everything is in the pentatonic scale of C, so sounds that overlap still agree. The app fades a button's sound in
// over 100 ms, so none of them spends itself on its first note.
const std::vector<Effect>& effects() {
    static const std::vector<Effect> table{
        {textData::introClipFile,
         {.length = 2400ms,
          .phrases = {{musicBox, "G4 C5 E5 G5 . A5 G5 . C6+E5", 150ms, 1200ms},
                      {harp, "C3+G3 A3+E4 C4+G4+C3", 600ms, 1200ms, 0ms, 0.4f}}}},
        {"effect/sound/click.mp3", {.length = 380ms, .loudness = 0.08f, .phrases = {{marimba, "G5 C6", 70ms, 300ms}}}},
        {"effect/sound/back.mp3", {.length = 450ms, .loudness = 0.08f, .phrases = {{marimba, "E5 C5", 110ms, 330ms}}}},
        {"effect/sound/good.mp3",
         {.length = 1700ms,
          .phrases = {{musicBox, "C5 E5 G5 C6 . G5 C6+E6", 110ms, 1000ms},
                      {harp, "C4+G4 C4+E4+G4", 660ms, 1000ms, 0ms, 0.4f}}}},
        {"effect/sound/poor.mp3",
         {.length = 1500ms,
          .loudness = 0.08f,
          .phrases = {{flute, "G4 E4 D4 . E4", 230ms, 380ms}, {harp, "A3 C4+G3", 920ms, 700ms, 0ms, 0.35f}}}},
    };
    return table;
}

// A page that turns is paper alone: it lifts with a swish and settles with a soft pat.
const std::vector<Effect>& pageTurnEffects() {
    static const std::vector<Effect> table{
        {textData::pageTurnSoundFile,
         {.length = 900ms,
          .loudness = 0.05f,
          .phrases = {{paper, "C7", 0ms, 700ms},
                      {paper, "G7", 0ms, 450ms, 80ms, 0.25f},
                      {rustle, "C3", 0ms, 180ms, 590ms, 0.8f}}}},
        {textData::slideSoundFile,
         {.length = 800ms,
          .loudness = 0.06f,
          .phrases = {{rustle, "A6", 0ms, 380ms, 0ms, 0.5f}, {harp, "C5 D5 E5 G5 A5", 45ms, 520ms, 60ms, 0.8f}}}},
        {textData::turnClickSoundFile,
         {.length = 420ms,
          .loudness = 0.08f,
          .phrases = {{marimba, "C5 G5", 60ms, 320ms}, {musicBox, ". G6", 60ms, 300ms, 0ms, 0.25f}}}},
        {textData::alertShowSoundFile,
         {.length = 1100ms,
          .loudness = 0.08f,
          .phrases = {{musicBox, "G5 C6", 140ms, 900ms}, {harp, "C4+G4", 0ms, 900ms, 0ms, 0.35f}}}},
    };
    return table;
}

const Tune& interlude() {
    static const Tune tune{.length = 3200ms,
                           .loudness = 0.08f,
                           .phrases = {{flute, "E5 G5 A5 . G5 D5 E5", 330ms, 620ms},
                                       {harp, "C3 G3 E4 A3 E4 G3 C3+G3+E4", 330ms, 1200ms, 0ms, 0.5f}}};
    return tune;
}

} // namespace press
