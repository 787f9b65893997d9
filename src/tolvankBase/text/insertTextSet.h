// Frame styles: how a frame of page text changes spacing, size, alignment, colour and font line by line, and the
// library's named styles.
#pragma once

#include "tolvankBase/services/design.h"

#include <variant>
#include <vector>

namespace tolvank {

/// A colour as 0-255 values.
struct Rgb255 {
    int red = 0;
    int green = 0;
    int blue = 0;

    Color color() const { return Color::bytes(red, green, blue); }
    bool operator==(const Rgb255&) const = default;
};

enum class FontKey { normal, title };
/// A bullet before the line: "dot" before the first line of a paragraph only, "dot_2" before any line.
enum class Dot { dot, dot_2 };

/// Centres the frame's lines vertically in the frame, in place of per-line top gaps.
struct AutoMiddle {};

/// Each list is indexed by the line within the frame, from the first, and should have an entry for every line; a
/// missing entry is logged and leaves the line as it would be without the option. An absent list changes nothing.
struct RoomSpec {
    std::optional<std::vector<float>> gapX_add;     ///< Multiplies the left gap.
    std::optional<std::vector<float>> gapY_add;     ///< Multiplies the line spacing, the first line's included.
    std::optional<std::vector<float>> fontSize_add; ///< Multiplies the font size.
    /// Added to the first line's top gap, or `AutoMiddle`, which also needs `fontSize_add` and `gapY_add`.
    std::optional<std::variant<std::vector<float>, AutoMiddle>> gap_top_add;
    /// "center" without `gapX_add` also takes the left gap away.
    std::optional<std::vector<Align>> positions;
    std::optional<std::vector<Rgb255>> colors;
    std::optional<std::vector<FontKey>> thisFont;
    std::optional<std::vector<Dot>> dot;
    /// Paragraphs that light up with the line's range when it is swiped down.
    std::optional<std::vector<std::vector<int>>> comeAlong;

    /// The options of `over` take the place of the same options here.
    RoomSpec overlaidBy(const RoomSpec& over) const;
};

/// The named styles. Line 1 is the heading: teal where colours are set, the largest where sizes are.
struct InsertTextSet {
    RoomSpec beforeYouRead_title;
    RoomSpec beforeYouRead_soundChecker;
    RoomSpec beforeYouRead_soundSpotter;
    RoomSpec beforeYouRead_soundCheck_spell;
    RoomSpec beforeYouRead_soundSpotter_spell;
    RoomSpec beforeYouRead_soundSpotter_spell_away; ///< Pushes its line far below its frame.
    RoomSpec beforeYouRead_trickyWord;
    RoomSpec beforeYouRead_trickyWord_2;
};

/// A fresh table of the named styles.
InsertTextSet insertTextSet();

} // namespace tolvank
