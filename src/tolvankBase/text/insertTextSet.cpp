/*
 * Builds a table of named frame styles and lets one style be laid over another. insertTextSet
 * fills the table from literal lists, with small helpers for a heading followed by equal lines and
 * for a run of centred lines. overlaidBy merges two styles option by option. Nothing here keeps
 * state: both return new values, so a caller may change its result freely.
 */
#include "tolvankBase/text/insertTextSet.h"

namespace tolvank {

namespace {

constexpr Rgb255 teal{0, 170, 171};
constexpr Rgb255 black{0, 0, 0};

// restCount leaves the heading out: headingThen(1.f, 0.9f, 6) gives seven entries, 1 and then six
// times 0.9.
template <typename T>
std::vector<T> headingThen(T heading, T rest, int restCount) {
    // The braces make a list of one entry; with parentheses a float heading would be taken as the
    // vector's size.
    std::vector<T> values{heading};
    values.insert(values.end(), restCount, rest);
    return values;
}

std::vector<Align> centred(int lines) {
    return std::vector<Align>(lines, Align::center);
}

template <typename T>
std::optional<T> either(const std::optional<T>& over, const std::optional<T>& under) {
    return over ? over : under;
}

} // namespace

// An option added to RoomSpec needs its entry here too, or it comes out of the merge unset. Laying
// beforeYouRead_soundSpotter_spell_away over beforeYouRead_soundSpotter_spell changes the spacing
// from 0 to 100 and keeps the size, the centring and AutoMiddle.
RoomSpec RoomSpec::overlaidBy(const RoomSpec& over) const {
    return {
        .gapX_add = either(over.gapX_add, gapX_add),
        .gapY_add = either(over.gapY_add, gapY_add),
        .fontSize_add = either(over.fontSize_add, fontSize_add),
        .gap_top_add = either(over.gap_top_add, gap_top_add),
        .positions = either(over.positions, positions),
        .colors = either(over.colors, colors),
        .thisFont = either(over.thisFont, thisFont),
        .dot = either(over.dot, dot),
        .comeAlong = either(over.comeAlong, comeAlong),
    };
}

InsertTextSet insertTextSet() {
    return {
        .beforeYouRead_title = {.gapY_add = {{1}},
                                .fontSize_add = {{2}},
                                .positions = centred(1),
                                .colors = {{teal}},
                                .thisFont = {{FontKey::title}}},
        .beforeYouRead_soundChecker = {.gapY_add = {{0, 0.7f}},
                                       .fontSize_add = {{1.1f, 0.7f}},
                                       .gap_top_add = std::vector<float>{3, 0},
                                       .colors = {{teal, black}}},
        .beforeYouRead_soundSpotter = {.gapY_add = {{1, 1, 1, 1, 1, 1}},
                                       .fontSize_add = {{1.2f, 0.7f, 0.7f, 0.7f, 0.7f}},
                                       .colors = headingThen(teal, black, 5)},
        .beforeYouRead_soundCheck_spell = {.positions = centred(7)},
        .beforeYouRead_soundSpotter_spell = {.gapY_add = {{0}},
                                             .fontSize_add = {{1.2f}},
                                             .gap_top_add = AutoMiddle{},
                                             .positions = centred(1)},
        .beforeYouRead_soundSpotter_spell_away = {.gapY_add = {{100}}},
        .beforeYouRead_trickyWord = {.gapY_add = {{0, 1.5f, 1.1f, 1.1f, 1.1f, 1.1f, 1.1f}},
                                     .fontSize_add = {{1.2f, 1, 1, 1, 1, 1, 1}},
                                     .gap_top_add = std::vector<float>{10, 0, 0, 0, 0, 0},
                                     .positions = centred(7),
                                     .colors = headingThen(teal, black, 6)},
        .beforeYouRead_trickyWord_2 = {.gapY_add = {{0, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f}},
                                       .fontSize_add = headingThen(1.f, 0.9f, 6),
                                       .gap_top_add = std::vector<float>{10, 0, 0, 0, 0, 0},
                                       .positions = centred(7),
                                       .colors = headingThen(teal, black, 6)},
    };
}

} // namespace tolvank
