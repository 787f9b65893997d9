// The moment at which a part of a book starts.
#pragma once

#include "engine/base/duration.h"

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace textData {

struct Cue {
    static constexpr int framesPerSecond = 30;

    int second = 0;
    int frame = 0;

    /// Reads HH:MM:SS:FF. No book lasts an hour, so the hours must be 00.
    static std::optional<Cue> parse(std::string_view timecode);

    std::string timecode() const;
    constexpr int frames() const { return second * framesPerSecond + frame; }
    /// As the reader counts it: a frame is 30 ms, not a thirtieth of a second.
    constexpr engine::Milliseconds start() const { return engine::Milliseconds{second * 1000 + frame * 30}; }

    auto operator<=>(const Cue&) const = default;
};

} // namespace textData
