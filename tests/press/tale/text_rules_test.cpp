/*
 * Checks the rules for a tale's text that go beyond its syntax: widths, letter counts, characters,
 * empty lines and the order of cues. Each case changes one piece of the small tale, which by
 * itself breaks none of them, and looks for the expected message among the faults found.
 */
#include "press/tale/text_rules.h"
#include "tests/press/support/workshop.h"

#include <gtest/gtest.h>

namespace press {
namespace {

// The faults are returned as a list, not thrown, so one tale can show several. The text must still
// parse, or `parseTale` throws before a rule is looked at.
std::vector<std::string> faultsOf(const std::string& text) {
    std::vector<std::string> faults;
    for (const auto& fault : textFaultsOf(tests::parseTale(text)))
        faults.emplace_back(fault.what());
    return faults;
}

TEST(TextRules, ATaleThatKeepsThemHasNoFault) {
    EXPECT_TRUE(faultsOf(tests::smallTale).empty());
}

TEST(TextRules, EachBrokenRuleIsToldWithItsLine) {
    const std::string tooWide(80, 'W');
    // The long `ch` line has 13 + 26 = 39 letters; its bytes would be far more, so letters are
    // what is counted. A plain double quote falls under the control character rule. Part 5
    // starting together with part 4 is already a fault, and so is a start at exactly eight
    // minutes.
    const struct {
        std::string from, to, fault;
    } cases[] = {
        {"en: \"Good night.\"", "en: \"" + tooWide + "\"",
         "007.yaml:20: \"" + tooWide + "\" does not fit its subtitle row"},
        {"ch: \"晚安。\"", "ch: \"" + std::string(13, 'x') + "晚安晚安晚安晚安晚安晚安晚安晚安晚安晚安晚安晚安晚安\"",
         "007.yaml:22: a line of 39 letters is longer than the 38 that ch may have"},
        {"vi: \"Ngủ ngon.\"", "vi: \"Ngu\xcc\x89 ngon.\"", "007.yaml:21: the line is not in composed form (NFC)"},
        {"en: \"Good night.\"", "en: \"Good \\\"night\\\".\"", "007.yaml:20: a line holds a control character"},
        {"ko: \"잘 자요.\"", "ko: \"잘\\t자요.\"", "007.yaml:19: a line holds a control character"},
        {"en: [\"A mouse came.\", \"“Hello!”\"]", "en: [\"A mouse came.\", \"\"]",
         "007.yaml:8: an empty line must stand alone in its entry"},
        {"en: \"The End.\"", "en: [\"The\", \"\"]", "007.yaml:24: an empty line must stand alone in its entry"},
        {"en: \"The Mouse\"", "en: [\"The\", \"Mouse\"]", "007.yaml:3: the title is one line in en"},
        {"cue: \"00:00:12:00\"", "cue: \"00:00:08:15\"", "007.yaml:17: part 5 must start after part 4, at 00:00:08:15"},
        {"cue: \"00:00:12:00\"", "cue: \"00:08:00:00\"", "007.yaml:17: a part starts within the first eight minutes"},
        {"en: [\"The Small\", \"Mouse\"]", "en: [\"The Small Grey Mouse Who Ran Away\", \"Mouse\"]",
         "does not fit its card"},
        {"en: \"Who?\"", "en: \"Who" + std::string(60, '?') + " " + tooWide + " " + tooWide + "\"",
         "does not fit two lines of the quiz"},
        {"en: \"Dog\"", "en: \"Dog " + tooWide + "\"", "does not fit its row of the quiz"},
    };
    // `Contains` lets a change break further rules as well, as a very wide line may.
    for (const auto& [from, to, fault] : cases)
        EXPECT_THAT(faultsOf(tests::smallTaleWith(from, to)), testing::Contains(testing::HasSubstr(fault))) << to;
}

} // namespace
} // namespace press
