// Sound files made to order, and ways to judge what comes out of the mixer.
#pragma once

#include "engine/audio/mixer.h"
#include "engine/base/inbox.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>
#include <sndfile.h>

namespace engine {

/// A signal by the time in seconds.
using Wave = std::function<double(double)>;

Wave sine(double hertz, double height = 0.5);

struct Tone {
    Milliseconds length = 1s;
    Wave wave = sine(440);
    int rate = sampleRate;
    int channels = 1; // The wave is on the first; the others are silent.
    int format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
};

inline constexpr int mp3 = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;

/// The greatest difference between the samples and the wave, leaving out `margin` at both ends.
double distance(std::span<const float> samples, const Wave& wave, Milliseconds margin = 0ms);

struct MixerTest : testing::Test, tests::Sandbox {
    struct Heard {
        std::vector<float> left;
        std::vector<float> right;
    };

    File make(const File& file, const Tone& tone = {}) const;
    Heard listen(Milliseconds time);

    Graveyard graveyard;
    Inbox inbox{graveyard};
    Mixer mixer{files, log, inbox};
};

} // namespace engine
