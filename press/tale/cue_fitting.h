// Cues that fit a tale's narration, written into its file.
#pragma once

#include "press/tale/tale.h"

namespace press {

/// The shortest and the longest that a part may last, as the reader counts time.
inline constexpr engine::Milliseconds shortestPart{660};
inline constexpr engine::Milliseconds longestPart{24450};
/// A tale must end before this.
inline constexpr Cue lastCueBound{.second = 8 * 60};

/// A cue for every part: each part lasts at least as long as its longest clip and at most about a second longer,
/// and a fixed cue stays. `longestClip[k - 1]` is the longest clip of part k.
std::vector<Cue> fittedCues(const Tale& tale, const std::vector<engine::Milliseconds>& longestClip);

/// A part that its longest clip outlasts.
struct Overrun {
    int part = 0;
    engine::Milliseconds clip{};
    engine::Milliseconds span{};
    /// Both of its cues are fixed and it lasts under a second: a flash, such as a single bump, that the voice may
    /// outlast, as the next part then starts a little late.
    bool pinned = false;
};

/// The parts that their longest clip outlasts when the tale has these cues. The last part runs to the end of the
/// book, so it never is one.
std::vector<Overrun> overrunsOf(const Tale& tale, const std::vector<Cue>& cues,
                                const std::vector<engine::Milliseconds>& longestClip);

/// The tale's file with those cues in it, every other character as it was.
std::string withCues(const std::string& file, const Tale& tale, const std::vector<Cue>& cues);

} // namespace press
