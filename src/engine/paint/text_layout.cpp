/*
 * Turns text into a Pango layout once, then measures it and draws it from that same layout. The
 * constructor cleans the text, picks fonts by its script, wraps it if a width is given, and
 * records a baseline for each line it keeps as well as the box around all ink. Drawing takes the
 * lines in the same order, so entry n of the baselines belongs to line n of the layout. Pango
 * counts in its own integer units, which are converted on the way in and out.
 */
#include "engine/paint/text_layout.h"

#include "engine/paint/cairo_canvas.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <string>

namespace engine {

namespace {

// In font sizes. Fixed here, since the fonts' own figures would make a Korean line a quarter higher than an English
// one.
constexpr float linePitch = 1.24f;
// At size 16 the lines are 19.84 apart, and the first two baselines lie 15.68 and 35.52 below the
// top.
constexpr float baselineBelowTop = 0.98f;

/// Korean and Chinese share characters but not their forms, so the font has to know which it is setting.
struct Script {
    const char* language;
    // Tried in order: a character that the first family lacks is taken from the next.
    const char* families;
    // Pango may otherwise break Korean between any two syllables.
    bool keepsWordsWhole = false;
};

constexpr Script latin{"en", "Liberation Sans,Noto Sans CJK SC"};
constexpr Script korean{"ko", "Liberation Sans,Noto Sans CJK KR", true};
constexpr Script chinese{"zh-cn", "Noto Sans CJK SC,Liberation Sans"};

// One Hangul character settles it at once, while a Han character only makes Chinese the answer so
// far, since Korean text may contain some too. The text must be valid UTF-8, or the stepping could
// run past its end.
const Script& scriptOf(const std::string& text) {
    const Script* script = &latin;
    for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at)) {
        const auto found = g_unichar_get_script(g_utf8_get_char(at));
        if (found == G_UNICODE_SCRIPT_HANGUL)
            return korean;
        if (found == G_UNICODE_SCRIPT_HAN)
            script = &chinese;
    }
    return *script;
}

std::string printable(std::string_view text) {
    // Invalid bytes become replacement characters. The length of -1 means reading up to the first
    // zero byte, so text behind one is dropped.
    const CPointer<char, g_free> valid{g_utf8_make_valid(std::string(text).c_str(), -1)};
    std::string result = valid.get();
    // Tabs and carriage returns become blanks too. Bytes of multi-byte characters do not count as
    // ASCII control characters and stay intact.
    std::ranges::replace_if(
        result, [](char c) { return c != '\n' && g_ascii_iscntrl(c); }, ' ');
    return result;
}

/// Blanks at the end of a line would push it out of its alignment.
std::string withoutTrailingBlanks(const std::string& text) {
    std::string result;
    // The added newline lets the last line be trimmed like the others and is taken off again at
    // the end. In "ab  \ncd " both lines lose their blanks. For a line of blanks alone the search
    // stops at the newline before it, or finds nothing, and npos + 1 is 0, which clears the
    // string.
    for (const char c : text + '\n') {
        if (c == '\n')
            result.erase(result.find_last_not_of(' ') + 1);
        result += c;
    }
    result.pop_back();
    return result;
}

// The width of the widest line, in Pango units.
int widthOf(PangoLayout* layout) {
    int width = 0;
    pango_layout_get_size(layout, &width, nullptr);
    return width;
}

/// Whether the byte lies in a line that is wider than the layout.
bool overflowsAt(PangoLayout* layout, guint byte) {
    int line = 0;
    pango_layout_index_to_line_x(layout, static_cast<int>(byte), false, &line, nullptr);
    PangoRectangle logical{};
    pango_layout_line_get_extents(pango_layout_get_line_readonly(layout, line), nullptr, &logical);
    return logical.width > pango_layout_get_width(layout);
}

/// Never with a hyphen, and never inside a word for whose first byte `staysWhole` says yes.
void setBreaks(PangoLayout* layout, const std::string& text, auto staysWhole) {
    const CPointer<PangoAttrList, pango_attr_list_unref> attributes{pango_attr_list_new()};
    pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(false));
    // Goes from word to word by byte index, with `end` just past the word: "ab cd" gives 0 to 2
    // and 3 to 5. Blanks in a row give empty words, which are skipped.
    for (guint start = 0, end = 0; start < text.size(); start = end + 1) {
        end = static_cast<guint>(std::min(text.find_first_of(" \n", start), text.size()));
        if (start < end && staysWhole(start)) {
            auto* word = pango_attr_allow_breaks_new(false);
            word->start_index = start;
            word->end_index = end;
            // The list takes ownership of the attribute.
            pango_attr_list_insert(attributes.get(), word);
        }
    }
    // Set only after the loop, because `staysWhole` may measure the layout, and must see its lines
    // as they were before this call.
    pango_layout_set_attributes(layout, attributes.get());
}

// Korean takes up to two passes. The first forbids breaks inside every word; if a line is then
// still wider than the layout, the second allows them again for words on such lines only. The
// other scripts need one pass.
void setWrapped(PangoLayout* layout, const std::string& text, float width, const Script& script) {
    pango_layout_set_text(layout, text.c_str(), -1);
    pango_layout_set_width(layout, pango_units_from_double(width));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    setBreaks(layout, text, [&](guint) { return script.keepsWordsWhole; });
    if (script.keepsWordsWhole && pango_layout_get_width(layout) < widthOf(layout))
        setBreaks(layout, text, [&](guint word) { return !overflowsAt(layout, word); });
}

/// Unhinted, so that the text keeps its shape at every scale.
CPointer<PangoContext, g_object_unref> contextFor(const Script& script) {
    // The default font map belongs to Pango and is not released here. Each thread has its own.
    CPointer<PangoContext, g_object_unref> context{pango_font_map_create_context(pango_cairo_font_map_get_default())};
    const CPointer<cairo_font_options_t, cairo_font_options_destroy> options{cairo_font_options_create()};
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), false);
    // Chooses between the regional forms of shared Han characters.
    pango_context_set_language(context.get(), pango_language_from_string(script.language));
    return context;
}

std::shared_ptr<PangoLayout> layOut(const std::string& text, const TextStyle& style) {
    const Script& script = scriptOf(text);
    // The layout keeps its own reference to the context, so the temporary one may go.
    std::shared_ptr<PangoLayout> layout(pango_layout_new(contextFor(script).get()), g_object_unref);

    const CPointer<PangoFontDescription, pango_font_description_free> font{pango_font_description_new()};
    // Pango keeps this pointer without copying, which works because the names are string literals.
    pango_font_description_set_family_static(font.get(), script.families);
    pango_font_description_set_weight(font.get(), style.font == Font::arial ? PANGO_WEIGHT_NORMAL : PANGO_WEIGHT_BOLD);
    // An absolute size is in device units rather than points, so no screen resolution enters into
    // it.
    pango_font_description_set_absolute_size(font.get(), pango_units_from_double(style.size));
    pango_layout_set_font_description(layout.get(), font.get());

    // Without a width, lines end only at newlines and blanks at their ends are kept.
    if (style.width > 0)
        setWrapped(layout.get(), withoutTrailingBlanks(text), style.width, script);
    else
        pango_layout_set_text(layout.get(), text.c_str(), -1);
    return layout;
}

float toUnits(int pangoUnits) {
    return static_cast<float>(pango_units_to_double(pangoUnits));
}

// With 40 to spare, a centred line starts at 20 and a right-aligned one at 40.
float indent(Align align, float spare) {
    return align == Align::left ? 0 : align == Align::center ? spare / 2 : spare;
}

} // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style) : layout_(layOut(printable(text), style)) {
    const float pitch = style.size * linePitch;
    int lines = pango_layout_get_line_count(layout_.get());
    // The 0.01 keeps a height of exactly two lines from being cut to one by float rounding. At
    // size 10 a height of 30 holds 30 / 12.4, so two lines; a height below one line still shows
    // one.
    if (style.height > 0)
        lines = std::clamp(static_cast<int>(style.height / pitch + 0.01f), 1, lines);

    size_ = {style.width > 0 ? style.width : toUnits(widthOf(layout_.get())),
             style.height > 0 ? style.height : pitch * static_cast<float>(lines)};

    for (int index = 0; index < lines; ++index) {
        PangoRectangle ink{};
        PangoRectangle logical{};
        pango_layout_line_get_extents(pango_layout_get_line_readonly(layout_.get(), index), &ink, &logical);
        // Pango's own line height is ignored here; only the line's width and ink are used.
        const Point start{indent(style.align, size_.width - toUnits(logical.width)),
                          pitch * static_cast<float>(index) + style.size * baselineBelowTop};
        // Blank lines are recorded too, or the later ones would be drawn with the wrong line of
        // the layout.
        baselines_.push_back(start);
        if (ink.width > 0) {
            // Ink is measured from the start of the baseline, so its top is usually negative.
            const Box box{start.x + toUnits(ink.x), start.y + toUnits(ink.y), start.x + toUnits(ink.x + ink.width),
                          start.y + toUnits(ink.y + ink.height)};
            ink_ = ink_ ? ink_->joined(box) : box;
        }
    }
}

TextLayout::Drawing TextLayout::draw(Color color, float scale) const {
    if (!ink_)
        return {};
    // A whole number of pixels, with room for the soft edges.
    const auto edge = [&](float position, float spare) { return (std::round(position * scale) + spare) / scale; };
    // At scale 2 a left edge of 10.3 is pixel 20.6, rounded to 21, less 2 is 19, so 9.5 in content
    // units. Rounding shifts an edge by half a pixel at most, so at least one and a half remain as
    // room.
    const Box box{edge(ink_->left, -2), edge(ink_->top, -2), edge(ink_->right, 2), edge(ink_->bottom, 2)};

    Bitmap bitmap(PixelSize::of({box.width(), box.height()}, scale));
    const auto canvas = canvasOn(bitmap, box);
    setColor(canvas.get(), color);
    for (int index = 0; const Point start : baselines_) {
        // Baselines are moved to whole pixels, so that each line meets the pixel rows alike. The
        // horizontal start stays exact.
        cairo_move_to(canvas.get(), start.x, edge(start.y, 0));
        pango_cairo_show_layout_line(canvas.get(), pango_layout_get_line_readonly(layout_.get(), index++));
    }
    return {std::make_shared<Bitmap>(std::move(bitmap)), box};
}

} // namespace engine
