/*
 * Builds the app's resources from a workshop's sources and checks them with the app's own textData
 * readers, so that writer and reader must agree on the format. It also covers repeated builds,
 * where the count returned by writeResources shows how much was redone, and the refusal of broken
 * or clashing sources. Tests change a source or a made file and then call build again on the same
 * folders.
 */
#include "press/base/surface.h"
#include "press/resources/resources.h"
#include "tests/press/support/workshop.h"
#include "textData/book_text.h"
#include "textData/catalogue.h"
#include "textData/file_names.h"
#include "textData/quiz_tables.h"

namespace press {
namespace {

using namespace tests;
using namespace std::chrono_literals;

struct Resources : testing::Test, Workshop {
    /// The small tale's title scene, from which its card is cut.
    Resources() { writeArt("backdrops/meadow.svg", readWhole(QUILLOMAR_SOURCES "/art/backdrops/meadow.svg")); }

    // Gives the number of files made anew, as the rebuild test shows: 0 when nothing changed.
    // Files that are removed do not count.
    int build() const { return writeResources(sources, roots().resources); }

    void drawHome(const std::string& body) const {
        writeArt("interface/imgAdd/home.svg",
                 "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='20'>" + body + "</svg>");
    }

    std::pair<int, int> sizeOf(const char* name) const {
        const Surface picture(cairo_image_surface_create_from_png(files.path(name).c_str()));
        return {widthOf(picture), heightOf(picture)};
    }
};

TEST_F(Resources, TheAppReadsBackWhatTheTaleSays) {
    // The first `"Mouse"` with both quotes is the second line of the English card, so book 42
    // differs from book 7 there and keeps its title.
    writeTale(42, smallTaleWith("\"Mouse\"", "\"Rat\""));
    build();

    const auto text = textData::readBookText(files, log, 7).value();
    EXPECT_EQ(text.partCount(), 5);
    EXPECT_EQ(text.cueStartMs(3), 5600ms);
    EXPECT_EQ(text.entry(3, Language::ko), Lines{"쥐가 왔어요. "});
    EXPECT_EQ(text.entry(6, Language::vi), Lines{"Hết"});

    const auto catalogue = textData::readCatalogue(files, log).value();
    EXPECT_EQ(catalogue.cardsOn(2, Language::en).front().lines, (Lines{"The Small", "Rat"}));
    // The list starts at 0, so index 6 is book 7.
    EXPECT_EQ(catalogue.nameByBookCheck[Language::en][6].title, "The Small Mouse");

    const auto quiz = textData::readQuizTables(files, log).value();
    const auto question = quiz.question(7, 1, Language::vi);
    EXPECT_EQ(question.text, "Ai?");
    EXPECT_EQ(question.choices, (Lines{"Mèo", "Chó"}));
    EXPECT_EQ(question.answer, 2);
    EXPECT_EQ(quiz.audioCode(7), "a0107");

    EXPECT_EQ(sizeOf("imgAdd/shalve_1/book_7.png"), std::pair(264, 228));
    EXPECT_EQ(sizeOf("imgAdd/shalve_1/book_7@2.png"), std::pair(528, 456));
    EXPECT_EQ(sizeOf("imgAdd/shalve_2/book_1@2.png"), std::pair(528, 456)); // Book 42.

    // And the sounds that no tale makes.
    for (const auto* sound : {textData::introClipFile, textData::slideSoundFile, textData::pageTurnSoundFile,
                              textData::turnClickSoundFile, textData::alertShowSoundFile})
        EXPECT_TRUE(files.exists(sound)) << sound;
}

TEST_F(Resources, OnlyWhatChangedIsRedoneAndWhatIsGoneIsRemoved) {
    drawHome("");
    writeArt("sampler/sparks.json", "{ }");
    build();
    EXPECT_EQ(sizeOf("imgAdd/home.png"), std::pair(30, 20));
    EXPECT_EQ(sizeOf("imgAdd/home@2.png"), std::pair(60, 40));
    EXPECT_EQ(files.read("sparks.json"), "{ }");
    EXPECT_EQ(build(), 0);

    drawHome("<circle r='5'/>");
    EXPECT_EQ(build(), 2);
    std::filesystem::remove(files.path("effect/sound/click.mp3"));
    EXPECT_EQ(build(), 1);

    drawHome("<variant file='house'/>");
    // The two files of `house` are counted; the two of `home` go without being counted.
    EXPECT_EQ(build(), 2);
    EXPECT_TRUE(files.exists("imgAdd/house@2.png"));
    EXPECT_FALSE(files.exists("imgAdd/home.png"));
}

TEST_F(Resources, RefusesBrokenDataAndTwoSourcesOfOneFile) {
    drawHome("<variant file='a'/>\n<variant file='a'/>");
    EXPECT_THAT([&] { build(); }, FailsWith("home.svg:2: imgAdd/a.png is also made from"));
    writeArt("sampler/sparks.json", "{\n\n  oops\n}");
    // The clashing home.svg is still in place, so the JSON fault has to be found before the clash.
    EXPECT_THAT([&] { build(); }, FailsWith("sparks.json:3: this is not JSON"));
}

} // namespace
} // namespace press
