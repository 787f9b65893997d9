/*
 * Checks that a tale's source is read into parts, texts and quiz with the line each came from, and
 * that broken sources are refused. The fault cases each change one piece of the small tale and
 * expect the parser to throw with the file, the line and the reason.
 */
#include "tests/press/support/workshop.h"

namespace press {
namespace {

using namespace tests;

TEST(TaleFile, GivesEveryPartFromTheIntroOn) {
    const auto tale = parseTale(smallTale);
    ASSERT_EQ(tale.partCount(), 5);
    EXPECT_EQ(tale.part(1).cue, Cue{});
    EXPECT_TRUE(tale.part(1).text[Language::en].empty());
    EXPECT_EQ(tale.part(2).cue, (Cue{3, 12}));
    EXPECT_EQ(tale.part(3).text[Language::en].lines, (Lines{"A mouse came.", "“Hello!”"}));
    EXPECT_EQ(tale.part(3).text[Language::en].place.line, 8);
    EXPECT_EQ(tale.quiz.questions[1].choices[0][Language::vi].lines, Lines{"Chó"});
}

TEST(TaleFile, FaultsNameTheLineAndTheReason) {
    const struct {
        const char *from, *to, *fault;
    } cases[] = {
        {"    vi: \"Chuột đến.\"\n", "", "007.yaml:5: `vi` is missing"},
        {"cue: \"00:00:05:20\"", "que: 1", "007.yaml:6: unknown key `que`"},
        {"cue: \"00:00:05:20\"", "fixed: true", "007.yaml:5: `cue` is missing"},
        {"cue: \"00:00:05:20\"", "ch: \"\"", "007.yaml:10: `ch` is given twice"},
        {"00:00:05:20", "00:00:05:30", "007.yaml:6: `00:00:05:30` is no timecode"},
        {"part: 4", "part: 5", "007.yaml:11: part 4 is due here"},
        {"part: 4", "part: four", "007.yaml:11: `part` must be a whole number"},
        {"\"Good night.\"", "[a, b, c, d]", "007.yaml:20: `en` must have 1 to 3 lines"},
        {"\"Good night.\"", "\"Good\" night", "007.yaml:20: "},
        {"a0107", "../x1", "007.yaml:26: the audio code"},
        {"answer: 2", "answer: 3", "007.yaml:28: the answer must be 1 to 2"},
        {"[*dog, *cat]", "[*dog]", "007.yaml:30: a question has two to four choices"},
        {"\"A fable\"", "&self [*self]", "007.yaml:1: nested too deeply"},
    };
    for (const auto& each : cases)
        EXPECT_THAT([&] { parseTale(smallTaleWith(each.from, each.to)); }, FailsWith(each.fault));
    // An empty source has no line to point at, so only the file's name is expected.
    EXPECT_THAT([] { parseTale(""); }, FailsWith("007.yaml"));
}

} // namespace
} // namespace press
