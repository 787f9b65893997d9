// A stretch of mono sound, and what is done to it before it ships.
#pragma once

#include "engine/base/duration.h"

#include <string>
#include <string_view>
#include <vector>

namespace press {

using engine::Milliseconds;
using namespace std::chrono_literals;

struct Clip {
    int rate = 44100;
    std::vector<float> samples;

    Milliseconds length() const { return Milliseconds{(std::ssize(samples) * 1000 + rate - 1) / rate}; }
    std::size_t samplesIn(Milliseconds time) const { return static_cast<std::size_t>(time.count() * rate / 1000); }

    void append(const Clip& more) { samples.insert(samples.end(), more.samples.begin(), more.samples.end()); }
    void appendSilence(Milliseconds time) { samples.resize(samples.size() + samplesIn(time)); }
};

/// The root mean square of what is not a pause; 0 for silence.
float loudnessOf(const Clip& clip);
/// Peaks that would clip at that loudness are rounded off.
void setLoudness(Clip& clip, float loudness);
void fadeOut(Clip& clip, Milliseconds over);
/// Cuts the silence from both ends.
void trim(Clip& clip);

/// Reads mono WAV or MP3.
Clip decodeSound(std::string_view file);
/// The file has a header that gives its exact length.
std::string encodeMp3(const Clip& clip);

} // namespace press
