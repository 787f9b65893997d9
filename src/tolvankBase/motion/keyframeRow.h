// The converted keyframes of a timeline, which the timeline player plays by time and the swipe scrubbing by finger.
#pragma once

#include "engine/base/duration.h"

#include <optional>
#include <string>
#include <vector>

namespace tolvank {

/// One keyframe of one object, as the conversion leaves it: what is left out in the source holds its default.
struct KeyframeRow {
    /// From the start of the track: the running total of the object's keyframe times. 0 for a keyframe without a
    /// time, which the player applies at once.
    engine::Milliseconds t{};
    float x = 0; ///< An offset from the object's first position, or absolute, as the timeline says.
    float y = 0;
    float r = 0; ///< Degrees.
    float xS = 1;
    float yS = 1;
    float a = 1;
    int s = 0;                      ///< The host's sound at the keyframe's start; 0 for none.
    std::optional<std::string> ani; ///< The host's sequence at the keyframe's start.
};

/// Per keyframe of one object, from keyframe 1 at index 0.
using KeyframeRows = std::vector<KeyframeRow>;
/// Per track (item), per object of the item, the object's rows: `moveAll`.
using MoveAll = std::vector<std::vector<KeyframeRows>>;

} // namespace tolvank
