/*
 * Checks the wordings and cues of a tale that has been read, and collects the faults instead of
 * stopping at the first. `faults` goes through parts, surplus, cues, card and quiz in that order,
 * and the checks append to the shared `faults_`. Whether a line fits is judged by laying it out
 * with the engine's `TextLayout` in a `Box`, which holds the font size, width and line limit of
 * one place on the screen.
 */
#include "press/tale/text_rules.h"

#include "engine/paint/text_layout.h"
#include "press/base/text.h"

#include <fmt/core.h>

#include <algorithm>

namespace press {

namespace {

using engine::TextLayout;
using engine::TextStyle;

/// Where the screens show a text, and in how many lines it must fit there.
struct Box {
    float size = 0;
    float width = 0;
    int mostLines = 1;
    std::string_view what;
};

constexpr Box subtitleRow{.size = 30, .width = 1280 * 0.9f, .what = "its subtitle row"};
constexpr Box question{.size = 30, .width = 850, .mostLines = 2, .what = "two lines of the quiz"};
constexpr Box choice{.size = 25, .width = 660, .what = "its row of the quiz"};
constexpr float cardWidth = 264;
constexpr Box oneLineCard{.size = 23, .width = cardWidth, .what = "its card"};
// Each of the two lines is measured on its own, so `mostLines` stays 1 here.
constexpr Box twoLineCard{.size = 18, .width = cardWidth, .what = "its card"};

/// The longest line that a subtitle row shows, in letters.
constexpr std::size_t longestShownLine(Language language) {
    // The numbers stand in the language order of `PerLanguage`; a change of that order has to be
    // matched here.
    return PerLanguage<std::size_t>{{55, 84, 85, 38}}[language];
}

/// Only these titles are written in two lines.
bool mayHaveTwoTitleLines(int book, Language language) {
    // Book 95 may in every language, books 97 to 99 in `ko` only, and book 96 in none.
    return book == 95 || (language == Language::ko && book >= 97 && book <= 99);
}

class Rules {
public:
    explicit Rules(const Tale& tale) : tale_(tale) {}

    // Callable on an rvalue only, since it moves the collected faults out and leaves the object
    // spent.
    std::vector<Fault> faults() && {
        for (const auto& part : tale_.parts) {
            if (part.number == Tale::introPart)
                continue;
            for (const auto language : languages)
                shownEntry(part.text[language], language, part.number == Tale::titlePart);
        }
        for (const auto& entry : tale_.surplus)
            for (const auto language : languages)
                entryLines(entry[language]);
        cues();
        for (const auto language : languages)
            for (const auto& line : tale_.card[language].lines)
                fits(tale_.card[language], line, tale_.card[language].lines.size() == 1 ? oneLineCard : twoLineCard);
        for (const auto& asked : tale_.quiz.questions) {
            for (const auto language : languages) {
                fits(asked.text[language], asked.text[language].lines.front(), question);
                for (const auto& offered : asked.choices)
                    fits(offered[language], offered[language].lines.front(), choice);
            }
        }
        return std::move(faults_);
    }

private:
    void fault(const Wording& wording, std::string_view reason) { faults_.emplace_back(wording.place, reason); }

    void shownEntry(const Wording& entry, Language language, bool isTitle) {
        entryLines(entry);
        if (isTitle && (entry.empty() || entry.lines.size() > (mayHaveTwoTitleLines(tale_.book, language) ? 2 : 1)))
            fault(entry, fmt::format("the title is one line in {}, and not empty", code(language)));
        for (const auto& line : entry.lines) {
            // Letters are counted after decoding, not as bytes: a composed `é` is one letter,
            // though it takes two bytes in UTF-8.
            if (const auto length = decoded(line).size(); length > longestShownLine(language))
                fault(entry, fmt::format("a line of {} letters is longer than the {} that {} may have", length,
                                         longestShownLine(language), code(language)));
            fits(entry, line, subtitleRow);
        }
    }

    /// What holds for every entry, shown or not.
    void entryLines(const Wording& entry) {
        // A lone empty line is an entry without words and passes; `Hello` followed by an empty
        // line does not.
        if (entry.lines.size() > 1 && std::ranges::any_of(entry.lines, &std::string::empty))
            fault(entry, "an empty line must stand alone in its entry");
        for (const auto& line : entry.lines) {
            // An `e` followed by the combining accent U+0301 composes to a single sign, so the
            // result differs from the line. The UTF-8 test comes first, so `composed` is given
            // valid text only.
            if (!isUtf8(line) || composed(line) != line)
                fault(entry, "the line is not in composed form (NFC)");
            // Tab and newline are refused too, as is U+007F to U+009F; curly quotes and the
            // no-break space U+00A0 pass.
            if (std::ranges::any_of(decoded(line), [](char32_t sign) {
                    return sign < U' ' || (sign >= U'\x7f' && sign < U'\xa0') || sign == U'"';
                }))
                fault(entry, "a line holds a control character or a straight double quote");
        }
    }

    void fits(const Wording& wording, const std::string& line, const Box& box) {
        if (line.empty())
            return;
        const TextStyle style{.size = box.size, .width = box.width};
        // The layout wraps at the box's width, so a quiz question that comes out at three lines
        // exceeds its two and is a fault.
        if (TextLayout(line, style).lineCount() > box.mostLines)
            fault(wording, fmt::format("\"{}\" does not fit {}", line, box.what));
    }

    void cues() {
        for (std::size_t index = 1; index < tale_.parts.size(); ++index) {
            const auto& part = tale_.parts[index];
            const auto& before = tale_.parts[index - 1];
            // A cue missing on either side skips the comparison, so a tale whose cues are not yet
            // fitted can be checked as well. Equal frames are already a fault.
            if (part.cue && before.cue && part.cue->frames() <= before.cue->frames())
                faults_.emplace_back(part.node.place(),
                                     fmt::format("part {} must start after part {}, at {}", part.number, before.number,
                                                 before.cue->timecode()));
            // The bound is 480 seconds, the same as `lastCueBound`: second 479 passes and 480 does
            // not.
            if (part.cue && part.cue->second >= 8 * 60)
                faults_.emplace_back(part.node.place(), "a part starts within the first eight minutes");
        }
    }

    // Held by reference, so the tale must outlive this object; `textFaultsOf` uses it within a
    // single expression.
    const Tale& tale_;
    std::vector<Fault> faults_;
};

} // namespace

std::vector<Fault> textFaultsOf(const Tale& tale) {
    return Rules(tale).faults();
}

} // namespace press
