/*
 * Checks how cues are fitted to the clip lengths of a tale's parts, which parts then overrun, and
 * how the cues go back into the tale's source. The tests parse the small tale or a changed copy,
 * give it to `fittedCues` with the lengths, and may pass the result on to `overrunsOf` or
 * `withCues`. Lists count from 0 but parts from 1, so part 4 is at index 3.
 */
#include "press/tale/cue_fitting.h"
#include "tests/press/support/workshop.h"

#include <gtest/gtest.h>

namespace press {
namespace {

using namespace std::chrono_literals;
using tests::FailsWith;
using tests::parseTale;
using tests::smallTale;
using tests::smallTaleWith;

// One length for each of the five parts. The times expected below rest on these numbers, so a
// change here moves them.
const std::vector<engine::Milliseconds> lengths{2400ms, 1000ms, 2250ms, 3200ms, 1500ms};

TEST(Cues, EachPartLastsItsLongestClipAndAtMostASecondMore) {
    const auto cues = fittedCues(parseTale(smallTale), lengths);
    ASSERT_EQ(cues.size(), 5u);
    EXPECT_EQ(cues[0].timecode(), "00:00:00:00");
    EXPECT_EQ(cues[1].timecode(), "00:00:03:12"); // The title's cue is the usual one.
    // The last part has no cue after it, so spans are measured for parts 2 to 4 only.
    for (std::size_t part = 2; part < cues.size(); ++part) {
        const auto span = cues[part].start() - cues[part - 1].start();
        EXPECT_GE(span, lengths[part - 1]);
        EXPECT_LE(span, lengths[part - 1] + 1s);
    }
    // At 7.94 s: a time past the last frame of a second waits for the next.
    EXPECT_EQ(fittedCues(parseTale(smallTale), {2400ms, 1000ms, 2180ms, 3200ms, 1500ms})[3].timecode(), "00:00:08:00");
}

TEST(Cues, AFixedCueStaysAndAPartMustFitItsRange) {
    const auto fixed = parseTale(smallTaleWith("cue: \"00:00:08:15\"", "cue: \"00:00:20:00\"\n    fixed: true"));
    const auto cues = fittedCues(fixed, lengths);
    EXPECT_EQ(cues[3].timecode(), "00:00:20:00");
    // Part 4 is spoken until 23.2 s, and a pause of 0.7 s gives 23.9 s. Frames are 30 ms long and
    // the last of a second is number 29, here at 23.87 s, so part 5 waits for 24:00.
    EXPECT_EQ(cues[4].timecode(), "00:00:24:00");

    const auto early = parseTale(smallTaleWith("cue: \"00:00:08:15\"", "cue: \"00:00:03:00\"\n    fixed: true"));
    EXPECT_THAT([&] { fittedCues(early, lengths); }, FailsWith("007.yaml:12: the fixed cue of part 4"));
    EXPECT_THAT(
        [&] {
            fittedCues(parseTale(smallTale), {2400ms, 1000ms, 30s, 1s, 1s});
        },
        FailsWith("007.yaml:5: part 3 is spoken for 30.0 s"));
}

/// The small tale with parts 3 and 4 fixed at these cues.
Tale pinnedAt(const std::string& third, const std::string& fourth) {
    auto text = smallTaleWith("cue: \"00:00:05:20\"", "cue: \"" + third + "\"\n    fixed: true");
    // `smallTaleWith` changes one piece, so the second is replaced here. `find` takes the first
    // match: were `third` 00:00:08:15, part 3 would be changed again instead of part 4.
    const std::string old = "cue: \"00:00:08:15\"";
    return parseTale(text.replace(text.find(old), old.size(), "cue: \"" + fourth + "\"\n    fixed: true"));
}

TEST(Cues, AFixedCueMustLetThePartBeforeBeSpoken) {
    // Part 3 starts at 5.06 s and is spoken for 2.25 s.
    const auto early = parseTale(smallTaleWith("cue: \"00:00:08:15\"", "cue: \"00:00:06:00\"\n    fixed: true"));
    // Part 3 is spoken until 5.06 + 2.25 = 7.31 s, 1.31 s past the fixed cue. Frame 10 is at 7.30
    // s, just too early, so frame 11 at 7.33 s is the first allowed.
    EXPECT_THAT([&] { fittedCues(early, lengths); },
                FailsWith("007.yaml:12: the fixed cue of part 4 comes 1.31 s before part 3 is spoken, so it must be "
                          "00:00:07:11 or later"));

    // A flash pinned at both ends may be outlasted, but only when it is under a second.
    const auto flash = pinnedAt("00:00:05:20", "00:00:06:10");
    const auto cues = fittedCues(flash, lengths);
    const auto overruns = overrunsOf(flash, cues, lengths);
    ASSERT_EQ(overruns.size(), 1u);
    EXPECT_EQ(overruns[0].part, 3);
    EXPECT_EQ(overruns[0].span, 700ms);
    EXPECT_TRUE(overruns[0].pinned);
    // Here part 3 has 6.87 - 5.60 = 1.27 s, no longer under a second, so the missing 2.25 - 1.27 =
    // 0.98 s is a fault and not an overrun.
    EXPECT_THAT([&] { fittedCues(pinnedAt("00:00:05:20", "00:00:06:29"), lengths); },
                FailsWith("the fixed cue of part 4 comes 0.98 s before part 3 is spoken"));
}

TEST(Cues, OnlyPartsShorterThanTheirClipOverrun) {
    const auto tale = parseTale(smallTale);
    const auto cues = fittedCues(tale, lengths);
    EXPECT_TRUE(overrunsOf(tale, cues, lengths).empty());
    // The last part runs to the end of the book, however long it is spoken.
    EXPECT_TRUE(overrunsOf(tale, cues, {2400ms, 1000ms, 2250ms, 3200ms, 60s}).empty());

    auto late = lengths;
    // The cues were fitted to the old lengths and leave part 4 from 8.03 s to 12.00 s, which is
    // 3.97 s for a clip of 4.2 s.
    late[3] += 1s; // Part 4 is now spoken past the cue of part 5.
    const auto overruns = overrunsOf(tale, cues, late);
    ASSERT_EQ(overruns.size(), 1u);
    EXPECT_EQ(overruns[0].part, 4);
    EXPECT_EQ(overruns[0].clip, 4200ms);
    EXPECT_EQ(overruns[0].span, cues[4].start() - cues[3].start());
    EXPECT_FALSE(overruns[0].pinned);
}

TEST(Cues, AreWrittenIntoTheFileWithAllElseAsItWas) {
    // Parts 4 and 5 lose their cues, so `withCues` must insert one in a block map and one in a
    // flow map, besides replacing that of part 3.
    auto text = smallTaleWith("  - part: 4\n    cue: \"00:00:08:15\"\n", "  - part: 4  # quiet\n");
    const std::string lastPart =
        "  - part: 5\n    cue: \"00:00:12:00\"\n    ko: \"잘 자요.\"\n    en: \"Good night.\"\n"
        "    vi: \"Ngủ ngon.\"\n    ch: \"晚安。\"\n";
    text.replace(text.find(lastPart), lastPart.size(),
                 "  - {part: 5, ko: \"잘 자요.\", en: \"Good night.\", vi: \"Ngủ ngon.\", ch: \"晚安。\"}\n");
    const auto tale = parseTale(text);
    const auto cues = fittedCues(tale, lengths);

    auto expected = text;
    expected.replace(expected.find("00:00:05:20"), 11, cues[2].timecode());
    // The 8 steps over `# quiet` and its line break, so the new cue lands on a line of its own
    // below the comment.
    expected.replace(expected.find("# quiet\n") + 8, 0, "    cue: \"" + cues[3].timecode() + "\"\n");
    expected.replace(expected.find("{part: 5"), 1, "{cue: \"" + cues[4].timecode() + "\", ");
    const auto written = withCues(text, tale, cues);
    EXPECT_EQ(written, expected);
    EXPECT_EQ(parseTale(written).part(5).cue, cues[4]);
}

} // namespace
} // namespace press
