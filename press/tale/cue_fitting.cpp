/*
 * Gives each part of a tale a start time that leaves room for the narration before it, and writes
 * those times back into the tale's text. `fittedCues` keeps fixed cues, places the others after
 * the previous part's longest clip, and then uses `overrunsOf` to refuse fixed cues that come too
 * early. `withCues` edits the text where a cue differs. Part k belongs to index k - 1 of the cue
 * and clip lists throughout, so both must follow the order of the parts.
 */
#include "press/tale/cue_fitting.h"

#include "press/base/text.h"

#include <fmt/format.h>

#include <algorithm>

namespace press {

using engine::Milliseconds;
using namespace std::chrono_literals;

namespace {

/// What a part lasts beyond its longest clip: time to breathe before the next one.
constexpr auto breath = 700ms;

/// The earliest cue that starts no sooner than this.
Cue cueFrom(Milliseconds time) {
    const auto count = time.count();
    // A frame counts as 30 ms and is rounded up: 2410 ms gives second 2 and frame (410 + 29) / 30
    // = 14. A count that reaches `framesPerSecond` carries into the next second.
    const auto frame = (count % 1000 + 29) / 30;
    return frame < Cue::framesPerSecond ? Cue{static_cast<int>(count / 1000), static_cast<int>(frame)}
                                        : Cue{static_cast<int>(count / 1000) + 1, 0};
}

double seconds(Milliseconds time) {
    return static_cast<double>(time.count()) / 1000;
}

Place placeOfCue(const Part& part) {
    return part.node["cue"] ? part.node["cue"].place() : part.node.place();
}

/// Shorter than this, a part pinned at both ends may be outlasted by its clip.
constexpr auto flash = 1000ms;

} // namespace

std::vector<Cue> fittedCues(const Tale& tale, const std::vector<Milliseconds>& longestClip) {
    std::vector<Cue> cues;
    for (const auto& part : tale.parts) {
        if (cues.empty() || part.fixed) {
            const auto cue = part.cue.value_or(Cue{});
            // Cues must rise strictly, an equal one being refused too; the last check below relies
            // on this to look at the final cue alone.
            if (!cues.empty() && cue <= cues.back())
                throw Fault(placeOfCue(part), fmt::format("the fixed cue of part {} must come after {}", part.number,
                                                          cues.back().timecode()));
            cues.push_back(cue);
            continue;
        }
        const auto before = part.number - 1;
        const auto length = longestClip.at(before - 1);
        if (length + breath > longestPart)
            throw Fault(tale.part(before).node.place(),
                        fmt::format("part {} is spoken for {:.1f} s, and a part may last at most {:.2f} s", before,
                                    seconds(length), seconds(longestPart - breath)));
        // With the previous cue at 0 ms and a clip of 3000 ms, the wanted start is 3700 ms, which
        // becomes second 3, frame 24.
        cues.push_back(cueFrom(cues.back().start() + std::max(length + breath, shortestPart)));
    }
    // Fitted cues already leave room for the voice, so what matters here is a part that runs into
    // a fixed cue.
    for (const auto& overrun : overrunsOf(tale, cues, longestClip))
        if (!overrun.pinned) {
            const auto& late = tale.part(overrun.part + 1);
            // The suggested cue counts the clip alone, without `breath`: a fixed cue may follow
            // right on the voice.
            throw Fault(placeOfCue(late),
                        fmt::format("the fixed cue of part {} comes {:.2f} s before part {} is spoken, so it must be "
                                    "{} or later",
                                    late.number, seconds(overrun.clip - overrun.span), overrun.part,
                                    cueFrom(cues.at(overrun.part - 1).start() + overrun.clip).timecode()));
        }
    if (cues.back() >= lastCueBound)
        throw Fault(tale.parts.back().node.place(),
                    fmt::format("the last part would start at {}, and a tale must end before {}",
                                cues.back().timecode(), lastCueBound.timecode()));
    return cues;
}

std::vector<Overrun> overrunsOf(const Tale& tale, const std::vector<Cue>& cues,
                                const std::vector<Milliseconds>& longestClip) {
    std::vector<Overrun> overruns;
    for (std::size_t index = 0; index + 1 < cues.size(); ++index) {
        const auto span = cues[index + 1].start() - cues[index].start();
        if (longestClip.at(index) <= span)
            continue;
        const auto pinned = tale.parts.at(index).fixed && tale.parts.at(index + 1).fixed && span < flash;
        overruns.push_back({static_cast<int>(index) + 1, longestClip[index], span, pinned});
    }
    return overruns;
}

std::string withCues(const std::string& file, const Tale& tale, const std::vector<Cue>& cues) {
    auto lines = linesOf(file);
    // From the end, so that an added line moves none of those still to come.
    for (auto part = tale.parts.rbegin(); part != tale.parts.rend(); ++part) {
        const auto& cue = cues.at(part->number - 1);
        // The intro and the title are fixed when read from a file, so a part that gets past here
        // has a `part` key to stand beside.
        if (part->fixed || part->cue == cue || !part->node)
            continue;
        const auto written = fmt::format("\"{}\"", cue.timecode());
        if (const auto old = part->node["cue"]) {
            auto& line = lines.at(old.place().line - 1);
            const auto at = line.find(old.text());
            // The new cue brings its own quotes, so the old ones must go too: in `cue:
            // "00:00:03:12"` the text starts at 6, and 13 characters are replaced from 5.
            const auto quoted = at > 0 && at != line.npos && line[at - 1] == '"';
            if (at == line.npos)
                old.fail("the cue cannot be found on its line");
            line.replace(quoted ? at - 1 : at, old.text().size() + (quoted ? 2 : 0), written);
            continue;
        }
        const auto numbered = part->node.at("part");
        const auto line = numbered.place().line - 1;
        auto& text = lines.at(line);
        const auto key = text.find("part:");
        if (key == text.npos)
            numbered.fail("the cue's place cannot be found");
        // A `{` or `,` before the key means a map written on one line, where the cue goes in front
        // of `part:`. Otherwise it gets a line of its own below, indented to the key's column. At
        // column 0 nothing comes before, and `key - 1` would wrap around.
        const auto before = key == 0 ? text.npos : text.find_last_not_of(' ', key - 1);
        if (before != text.npos && (text[before] == '{' || text[before] == ','))
            text.insert(key, fmt::format("cue: {}, ", written));
        else
            lines.insert(lines.begin() + line + 1, fmt::format("{}cue: {}", std::string(key, ' '), written));
    }
    return fmt::format("{}", fmt::join(lines, "\n"));
}

} // namespace press
