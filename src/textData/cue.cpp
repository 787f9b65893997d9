/*
 * Converts between timecodes and cues; "00:01:05:12" becomes second 65, frame 12, and back.
 */
#include "textData/cue.h"

#include <fmt/core.h>

#include <algorithm>

namespace textData {

std::optional<Cue> Cue::parse(std::string_view timecode) {
    constexpr std::string_view highest = "00:59:59:29";
    // Compares sign by sign with the highest timecode, which also fixes the length, so the digits
    // read below are known to be there.
    const auto fits = [](char sign, char top) { return top == ':' ? sign == top : sign >= '0' && sign <= top; };
    if (!std::ranges::equal(timecode, highest, fits))
        return std::nullopt;
    const auto pair = [&](std::size_t at) { return (timecode[at] - '0') * 10 + (timecode[at + 1] - '0'); };
    return Cue{.second = pair(3) * 60 + pair(6), .frame = pair(9)};
}

std::string Cue::timecode() const {
    return fmt::format("00:{:02}:{:02}:{:02}", second / 60, second % 60, frame);
}

} // namespace textData
