/*
 * Packs small tales into archives and checks their contents, their names and when they are made
 * anew. The workshop supplies the source files in a scratch folder, and plain pictures take the
 * place of drawn scenes. Those pictures record each request, so an empty record after a call shows
 * that the packer found its archive up to date. Tests that look for this clear the record between
 * two calls.
 */
#include "press/archive/packer.h"
#include "press/archive/zip.h"
#include "press/base/png.h"
#include "press/sound/clip.h"
#include "tests/press/archive/plain_pictures.h"
#include "tests/press/support/workshop.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace press {
namespace {

using namespace std::chrono_literals;
using engine::Milliseconds;
namespace fs = std::filesystem;

std::vector<std::string> namesIn(const fs::path& archive) {
    std::vector<std::string> names;
    for (const auto& entry : unzipped(readWhole(archive)))
        names.push_back(entry.name);
    return names;
}

// Picture n shows second n - 1, so a part that starts in second 12 begins with picture 13. The
// changed cue makes part 4 start in second 5, as part 3 does, which leaves part 3 no picture and
// no span.
TEST(PictureSpans, RunFromAPartsStartSecondToTheNextAndPastTheLastClip) {
    auto tale = tests::parseTale(tests::smallTale);
    tale.parts[3].cue = Cue{.second = 5, .frame = 29}; // Part 3 ends in the second in which it starts.
    const auto spans = pictureSpansOf(tale, 2100ms);
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_EQ(spans[0].part, 2);
    EXPECT_EQ(spans[0].first, 5); // Pictures 1 to 4 are the intro's.
    EXPECT_EQ(spans[0].last, 5);
    EXPECT_EQ(spans[1].part, 4);
    EXPECT_EQ(spans[1].first, 6);
    EXPECT_EQ(spans[1].last, 12);
    EXPECT_EQ(spans[2].part, 5);
    EXPECT_EQ(spans[2].first, 13);
    // 12 + 2.1 + 1 = 15.1 seconds, rounded up to 16 whole pictures.
    EXPECT_EQ(spans[2].last, 16); // 12 s, its clip of 2.1 s and the reader's second between parts.
}

struct Packing : testing::Test, tests::Workshop {
    // Declared before the packer, whose illustrate function refers to it.
    tests::PlainPictures pictures;
    fs::path out = folder / "served";
    Packer packer{sources, out, folder / "cache", pictures.illustrate()};
};

TEST_F(Packing, ABooksArchiveHoldsItsClipsAndOnePicturePerSecond) {
    const auto archive = packer.book(7);
    EXPECT_EQ(archive, out / "venmoravq/VQ/split/quillomar/007.zip");
    const auto entries = unzipped(readWhole(archive));
    const auto names = namesIn(archive);
    // Exactly once: an entry packed twice fails as well as a missing one.
    const auto has = [&](const std::string& name) { return std::ranges::count(names, name) == 1; };
    for (const auto* voice : {"ko", "en", "vi", "ch"}) {
        for (int clip = 1; clip <= 4; ++clip)
            EXPECT_TRUE(has(fmt::format("effect/books/{}/007_{}.mp3", voice, clip))) << voice << clip;
        EXPECT_FALSE(has(fmt::format("effect/books/{}/007_5.mp3", voice)));
        for (int question = 1; question <= 3; ++question)
            for (int choice = 0; choice <= 2; ++choice)
                EXPECT_TRUE(has(fmt::format("effect/quizes/a0107_{}_{}{}.mp3", voice, question, choice)));
    }
    EXPECT_FALSE(has("effect/movies/007 - Image Sequence/IMG_0004.png"));
    const auto pictureCount = std::ranges::count_if(names, [](const auto& name) { return name.ends_with(".png"); });
    // The four languages share one sequence of pictures, so it must last as long as the longest of
    // their closing clips.
    Milliseconds longestLast{};
    for (const auto* voice : {"ko", "en", "vi", "ch"}) {
        const auto name = fmt::format("effect/books/{}/007_4.mp3", voice);
        const auto& last = *std::ranges::find(entries, name, &ZipEntry::name);
        longestLast = std::max(longestLast, decodeSound(last.content).length());
    }
    // Adding 999 ms before the division rounds up to whole seconds: a clip of 2100 ms gives 16099
    // / 1000 = 16.
    const auto end = (12000ms + longestLast + 1000ms + 999ms) / 1000ms;
    EXPECT_EQ(pictureCount, end - 4);
    for (int second = 5; second <= end; ++second)
        EXPECT_TRUE(has(fmt::format("effect/movies/007 - Image Sequence/IMG_{:04}.png", second)));
    // Pairs of a part and its count of pictures. Together they make 1 + 3 + 4 + (end - 12) = end -
    // 4, the count checked above.
    EXPECT_EQ(pictures.asked(), (std::vector<std::pair<int, int>>{{2, 1}, {3, 3}, {4, 4}, {5, end - 12}}));

    // Per language, for each narration clip, where its shown lines begin and where it ends.
    const auto& lines = *std::ranges::find(entries, "effect/books/007_lines.json", &ZipEntry::name);
    const auto times = nlohmann::json::parse(lines.content);
    for (const auto* voice : {"ko", "en", "vi", "ch"}) {
        SCOPED_TRACE(voice);
        ASSERT_EQ(times.at(voice).size(), 4u);
        // One line gives two numbers, its beginning and the end of the clip. Music shows no lines
        // and has an empty list.
        EXPECT_EQ(times[voice][0].size(), 2u); // the title
        EXPECT_EQ(times[voice][2].size(), 0u); // music
        const auto& ending =
            *std::ranges::find(entries, fmt::format("effect/books/{}/007_4.mp3", voice), &ZipEntry::name);
        EXPECT_EQ(times[voice][3].back().get<long>(), decodeSound(ending.content).length().count());
    }
    EXPECT_EQ(times["en"][1].size(), 3u);
}

TEST_F(Packing, AnUnchangedBookIsNotPackedAgainAndAChangedOneIs) {
    const auto archive = packer.book(7);
    const auto first = readWhole(archive);
    // Drops the requests of the first packing, so that whatever is recorded next belongs to the
    // second call.
    pictures.forget();
    EXPECT_EQ(packer.book(7), archive);
    EXPECT_TRUE(pictures.asked().empty());

    writeTale(7, tests::smallTaleWith("Good night.", "Sleep well."));
    const auto changed = readWhole(packer.book(7));
    EXPECT_FALSE(pictures.asked().empty());
    EXPECT_NE(changed, first);
    // No half-written file may stay behind in the served folder.
    for (const auto& file : filesUnder(out))
        EXPECT_FALSE(file.string().ends_with(".part")) << file;
}

TEST_F(Packing, TheServedTreeHoldsTheArchivesAloneAndAnotherRunKnowsThem) {
    packer.effects();
    packer.book(7);
    EXPECT_EQ(filesUnder(out), (std::vector<fs::path>{out / "quillomar/sound/effect.zip",
                                                      out / "venmoravq/VQ/split/quillomar/007.zip"}));

    pictures.forget();
    tests::writeFile(out / ".packed", "0 venmoravq/VQ/split/quillomar/007.zip\n"); // As earlier presses kept it.
    // The same folder spelled differently, with a new packer: the archive must still be known, and
    // the old record is removed from the served tree.
    Packer again{sources, folder / "." / "served", folder / "cache", pictures.illustrate()};
    again.book(7);
    EXPECT_TRUE(pictures.asked().empty());
    EXPECT_FALSE(fs::exists(out / ".packed"));
    // Shares the cache but serves from another folder, which has no archive yet, so the book is
    // packed in full.
    Packer elsewhere{sources, folder / "mirror", folder / "cache", pictures.illustrate()};
    elsewhere.book(7);
    EXPECT_FALSE(pictures.asked().empty());
}

TEST_F(Packing, AFaultInATaleIsReportedAndLeavesNoArchive) {
    // Cuts the cue out of one part. The error must name the tale's file as well as the fault.
    writeTale(8, tests::smallTaleWith("    cue: \"00:00:08:15\"\n", ""));
    EXPECT_THAT([&] { packer.book(8); }, tests::FailsWith("008.yaml: the tale has parts without a cue"));
    EXPECT_FALSE(fs::exists(out / "venmoravq/VQ/split/quillomar/008.zip"));
}

TEST_F(Packing, TheEffectArchiveHoldsTheChimeAndTheButtonSounds) {
    std::vector<std::string> expected{"effect/books/common/intro.mp3", "effect/sound/click.mp3",
                                      "effect/sound/back.mp3", "effect/sound/good.mp3", "effect/sound/poor.mp3"};
    // The order of the entries is compared too, not only their names.
    EXPECT_EQ(namesIn(packer.effects()), expected);
    EXPECT_EQ(packer.effects(), out / "quillomar/sound/effect.zip");
}

} // namespace
} // namespace press
