/*
 * Works out text placement in two steps. `data_sourceIn_move` picks a language, flattens each
 * frame's paragraphs into numbered lines and settles the frame's style; `data_source_run` takes
 * that result and gives each line a placement row and the names by which `InsertText` finds its
 * paragraph and group. Style lists are indexed by line within the frame, not by paragraph, and are
 * read through `LineOptions`, except in `autoMiddleTop`.
 */
#include "tolvankBase/text/insertTextIn.h"

#include "engine/base/log.h"

namespace tolvank {

const std::vector<SourceFrame>& TextSource::of(Language language) const {
    return language == Language::ch ? ch : language == Language::ko ? ko : en;
}

// Numbers run on from frame to frame: with two paragraphs in the first frame and three in the
// second, the ranges are 1 to 2 and 3 to 5. A paragraph without lines still takes a number.
std::vector<FrameLines> data_sourceIn_move(const TextSource& source, Language language) {
    std::vector<FrameLines> frames;
    int paragraph = 0;
    const auto& sourceFrames = source.of(language);
    for (std::size_t i = 0; i < sourceFrames.size(); ++i) {
        auto& frame = frames.emplace_back();
        RoomSpec specific;
        const int first = paragraph + 1;
        for (const auto& each : sourceFrames[i]) {
            ++paragraph;
            for (const auto& line : each.lines)
                frame.lines.push_back({line, paragraph});
            // Replaces an earlier paragraph's style whole; the two are not merged.
            if (each.rs)
                specific = *each.rs;
        }
        const auto& room = i < source.rooms.size() ? source.rooms[i] : std::nullopt;
        frame.style = room.value_or(RoomSpec{}).overlaidBy(specific);
        if (sourceFrames[i].size() >= 2)
            frame.start_end = PartRange{first, paragraph};
    }
    return frames;
}

namespace {

constexpr float lineSpacing = 1.3f;

/// Reads the style's entries for one line of one frame, and logs the lists that are too short for it.
class LineOptions {
public:
    LineOptions(int frame, std::size_t line, const Log& log) : frame_(frame), line_(line), log_(log) {}

    // Without a list the caller's default holds silently; with one that is too short it holds as
    // well, but is logged.
    template <typename T>
    std::optional<T> operator()(const std::optional<std::vector<T>>& list, std::string_view option) const {
        if (!list)
            return std::nullopt;
        if (line_ < list->size())
            return (*list)[line_];
        log_("insertTextIn : frame {} : {} has no entry for line {}", frame_, option, line_ + 1);
        return std::nullopt;
    }

private:
    int frame_;
    std::size_t line_;
    const Log& log_;
};

// Centres the lines in the placeholder, taking the last line's factors for all of them; needs at
// least one line. With both font sizes 20, factors 1, height 200 and three lines, the text takes 3
// * 20 + 2 * 6 = 72, so half of the remaining 128, 64, is added to the top gap. A device gap of 2
// adds 4 more.
float autoMiddleTop(const FrameLines& frame, const Frame& placeholder, const FramePlacement& placement, const Log& log,
                    int number) {
    const auto& style = frame.style;
    const auto n = frame.lines.size();
    if (!style.fontSize_add || !style.gapY_add || style.fontSize_add->size() < n || style.gapY_add->size() < n) {
        log("insertTextIn : frame {} : autoMiddle needs fontSize_add and gapY_add for every line", number);
        return placement.gapTop;
    }
    const float c = placement.commonFontSize;
    const float fn = (*style.fontSize_add)[n - 1];
    const float gn = (*style.gapY_add)[n - 1];
    const float lines = static_cast<float>(n);
    return placement.gapTop +
           (placeholder.height - c * fn * lines - (lineSpacing * placement.fs * gn - c * fn) * (lines - 1)) / 2 +
           placement.deviceGap * (lines - 1);
}

// Starts from the frame's defaults and lets the style replace them one by one. The placeholder's y
// is its centre: at y 200, height 100 and font size 20 the row's y is 200 - 50 + 10 = 160.
DriveRow driveRow(const FrameLines& frame, std::size_t k, const Frame& placeholder, const FramePlacement& placement,
                  const LineOptions& option) {
    const auto& style = frame.style;
    const float fs = placement.fs;
    DriveRow row{
        .gap_left = placement.gapLeft,
        .gap_top = placement.gapTop,
        .x = placeholder.x,
        .y = placeholder.y - placeholder.height / 2 + fs / 2,
        .width = placeholder.width,
        .fontSize = fs,
        .gapY = k == 0 ? 0 : lineSpacing * fs,
    };
    if (const auto times = option(style.gapX_add, "gapX_add"))
        row.gap_left = placement.gapLeft * *times;
    if (const auto align = option(style.positions, "positions")) {
        row.align = *align;
        // A centred line would be pushed off centre by the left gap, so it keeps one only if the
        // style has a `gapX_add` list.
        if (*align == Align::center && !style.gapX_add)
            row.gap_left = 0;
    }
    // Only a list of numbers is handled here; `AutoMiddle` is left to `data_source_run`.
    if (const auto* adds = style.gap_top_add ? std::get_if<std::vector<float>>(&*style.gap_top_add) : nullptr)
        if (const auto add = option(std::optional(*adds), "gap_top_add"))
            row.gap_top = placement.gapTop + *add + placement.deviceGap;
    // A factor, not an addend: 1.5 turns 20 into 30. The line gap below still follows the base
    // size.
    if (const auto times = option(style.fontSize_add, "fontSize_add"))
        row.fontSize = fs * *times;
    if (const auto color = option(style.colors, "colors"))
        row.color = *color;
    if (const auto times = option(style.gapY_add, "gapY_add"))
        row.gapY = lineSpacing * fs * *times;
    return row;
}

} // namespace

TextPack data_source_run(std::optional<std::vector<std::string>> commonSounds, const std::vector<FrameLines>& frames,
                         const std::vector<Frame>& placeholders, Language textLanguage, const FramePlacement& placement,
                         const Log& log) {
    TextPack pack{.commonSounds = std::move(commonSounds)};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const auto& frame = frames[i];
        // Added before the placeholder is looked for, so a frame without one stays as an empty
        // entry and later frames keep their index, which `prepare_pack` matches to the holders.
        auto& placed = pack.frames.emplace_back();
        if (i >= placeholders.size()) {
            log("insertTextIn : there is no frame_{} for its lines", number);
            continue;
        }
        const auto& placeholder = placeholders[i];
        for (std::size_t k = 0; k < frame.lines.size(); ++k) {
            const LineOptions option(number, k, log);
            auto& line = placed.lines.emplace_back(TextFrameSpec::Line{
                .text = frame.lines[k].text,
                .drive = driveRow(frame, k, placeholder, placement, option),
                .paragraph = frame.lines[k].paragraph,
                .with = fmt::format("text_{}_{}", frame.lines[k].paragraph, code(textLanguage)),
                .withG = fmt::format("ani_{}G", number),
                .start_end = frame.start_end,
                .comeAlong = option(frame.style.comeAlong, "comeAlong").value_or(std::vector<int>{}),
                .dot = option(frame.style.dot, "dot"),
                .thisFont = option(frame.style.thisFont, "thisFont").value_or(FontKey::normal),
            });
            if (k == 0 && frame.style.gap_top_add && std::holds_alternative<AutoMiddle>(*frame.style.gap_top_add))
                line.drive.gap_top = autoMiddleTop(frame, placeholder, placement, log, number);
        }
    }
    return pack;
}

} // namespace tolvank
