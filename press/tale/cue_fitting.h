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

/// The tale's file with those cues in it, every other character as it was.
std::string withCues(const std::string& file, const Tale& tale, const std::vector<Cue>& cues);

} // namespace press
