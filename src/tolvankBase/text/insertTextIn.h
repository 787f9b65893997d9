// Turns a page's text, written once per language with a style per frame, into the placed lines of each frame.
#pragma once

#include "tolvankBase/services/picture_book.h"
#include "tolvankBase/services/soundBasket.h"
#include "tolvankBase/text/insertTextSet.h"

namespace tolvank {

struct Paragraph {
    std::vector<std::string> lines;
    /// A style for the paragraph's whole frame, over the frame's own; the last paragraph of a frame that has one wins.
    std::optional<RoomSpec> rs;
};

using SourceFrame = std::vector<Paragraph>;

/// The page's text. Frame i of every language goes into the page's frame placeholder i.
struct TextSource {
    std::vector<SourceFrame> en;
    std::vector<SourceFrame> ko;
    std::vector<SourceFrame> ch;
    /// By frame, shared by the languages; a frame without one has no style.
    std::vector<std::optional<RoomSpec>> rooms;

    /// Any language but Chinese and Korean reads the English.
    const std::vector<SourceFrame>& of(Language language) const;
};

/// One frame's lines, numbered through all its paragraphs, with the paragraph of each counted through the page.
struct FrameLines {
    struct Line {
        std::string text;
        int paragraph; ///< From 1, counted through every frame of the page.
    };

    std::vector<Line> lines;
    RoomSpec style;
    /// The frame's paragraphs, when it has two or more: what a line swiped down plays.
    std::optional<PartRange> start_end;
};

/// The first two steps: the frames of one language, with their styles resolved.
std::vector<FrameLines> data_sourceIn_move(const TextSource& source, Language language);

/// Where one line goes. Line 1 of a frame is placed by `gap_top` and `y`, every later one `gapY` below the one before.
struct DriveRow {
    float gap_left = 0;
    float gap_top = 0;
    float x = 0; ///< The frame's centre.
    float y = 0; ///< Half a font size below the frame's top.
    float width = 0;
    float height = 0; ///< Unused by the placement.
    float fontSize = 0;
    Align align = Align::left;
    Rgb255 color;
    float gapY = 0;

    bool operator==(const DriveRow&) const = default;
};

/// One frame of placed text.
struct TextFrameSpec {
    struct Line {
        std::string text;
        DriveRow drive;
        int paragraph = 1; ///< From 1, counted through every frame of the page.
        std::string with;  ///< The name of the line's paragraph, as "text_3_en".
        std::string withG; ///< The name of the display group that holds the line, as "ani_2G".
        std::optional<PartRange> start_end;
        std::vector<int> comeAlong;
        std::optional<Dot> dot;
        FontKey thisFont = FontKey::normal;
    };

    std::vector<Line> lines;
};

/// A page's placed text in one language.
struct TextPack {
    std::vector<TextFrameSpec> frames; ///< By frame placeholder, from the first.
    /// The narration clips by paragraph, from the first, if the page has its own.
    std::optional<std::vector<std::string>> commonSounds;
};

/// The default placement of a frame's lines.
struct FramePlacement {
    float fs = PictureBook::commonFontSize; ///< The base font size.
    float gapLeft = 0;
    float gapTop = 0;
    float commonFontSize = PictureBook::commonFontSize;
    float deviceGap = 0; ///< Added to the first line's top gap where the style adds one.
};

/// The last step, for one language: the frame placeholders are the page's frames by number, of which only the place
/// and size are read; a frame without a placeholder is logged and has no lines. `textLanguage` ends every name.
TextPack data_source_run(std::optional<std::vector<std::string>> commonSounds, const std::vector<FrameLines>& frames,
                         const std::vector<Frame>& placeholders, Language textLanguage, const FramePlacement& placement,
                         const Log& log);

} // namespace tolvank
