/*
 * Fills in the `${...}` of a text from a map of named strings. fill has evaluate work out what
 * stands between the braces: a lone name gives its text as it is, and anything longer is reckoned
 * as a sum, whose words numberOf turns into numbers. What cannot be worked out throws a Fault at
 * the given place.
 */
#include "press/interface/values.h"

#include "press/base/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <utility>

namespace press {

std::string Values::operator[](const std::string& name) const {
    return values_.contains(name) ? values_.at(name) : "";
}

bool Values::shows(std::string_view words) const {
    const auto shown = wordsOf((*this)["show"]);
    return std::ranges::find_first_of(shown, wordsOf(words)) != shown.end();
}

std::string Values::fill(std::string text, const Place& place) const {
    for (auto start = text.find("${"); start != text.npos;) {
        const auto end = text.find('}', start);
        if (end == text.npos)
            throw Fault(place, "`${` is not closed");
        const auto value = evaluate(text.substr(start + 2, end - start - 2), place);
        text.replace(start, end + 1 - start, value);
        // Goes on behind the inserted value, so a "${" within a value is left as it is and cannot
        // loop.
        start = text.find("${", start + value.size());
    }
    return text;
}

std::string Values::evaluate(std::string_view formula, const Place& place) const {
    const auto words = wordsOf(formula);
    if (words.size() == 1) {
        if (!values_.contains(words[0]))
            throw Fault(place, fmt::format("`{}` has no value", words[0]));
        return values_.at(words[0]);
    }

    const Fault noSum(place, fmt::format("`{}` is neither a name nor a sum with blanks around its signs", formula));
    // Also catches an empty formula, and keeps words[at + 1] within bounds below.
    if (words.size() % 2 == 0)
        throw noSum;
    // `term` holds the running product, so that * and / bind before + and -. With a width of 100,
    // "width / 2 - 4" brings term to 50, then sum to 50 and term to -4, which gives 46.
    double sum = 0, term = numberOf(words[0], place);
    for (std::size_t at = 1; at < words.size(); at += 2) {
        const auto& sign = words[at];
        const double operand = numberOf(words[at + 1], place);
        if (sign == "+" || sign == "-")
            sum += std::exchange(term, sign == "+" ? operand : -operand);
        else if (sign == "*" || sign == "/")
            term = sign == "*" ? term * operand : term / operand;
        else
            throw noSum;
    }
    return fmt::format("{:g}", sum + term);
}

double Values::numberOf(const std::string& word, const Place& place) const {
    const std::string_view text = values_.contains(word) ? values_.at(word) : word;
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The number must take up the whole text: "12px" stops at the "p" and fails.
    if (error != std::errc{} || end != text.end())
        throw Fault(place, fmt::format("`{}` is no number", word));
    return number;
}

} // namespace press
