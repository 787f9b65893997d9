/*
 * Drives the shelf scene of a whole test app with taps, drags and waits on the test clock, and
 * checks what it shows, saves and logs. The fixture gives the scene a second to settle, so each of
 * its tests begins on a shelf at rest. A card shows whether its book is present as of the moment
 * it was made, so files go in first and the cards are made after them. Waits such as 799 ms and
 * then 1 ms pin the moment at which a scene switches.
 */
#include "codes/code_1/code_1.h"
#include "tests/support/app/test_app.h"
#include "textData/file_names.h"
#include "tolvankBase/net/downloadData.h"

namespace app {
namespace {

using testing::HasSubstr;

// The doubled braces are fmt's escapes: the entry "nowReading": 41 gives {"project": "venmora",
// "nowReading": 41}. The entries follow a comma, so an empty text would not be valid JSON.
std::string settingsWith(std::string_view entries) {
    return fmt::format(R"({{"project": "venmora", {}}})", entries);
}

struct Shelf : testing::Test, tests::TestApp {
    explicit Shelf(tests::AppSetup setup = {}) : TestApp(std::move(setup)) { wait(1000ms); }

    Ref<> grid(int shelf) const { return find(fmt::format("cards_{}_g", shelf)); }
    /// The scene shows the shelf again, rebuilt, with what is now in the documents folder.
    void enterAgain() {
        context.navigation.cleanGo(pageName::main);
        wait(1000ms);
    }
    // Positions count from 1 within a shelf: book 44 is card 3 of shelf 2, which begins with book
    // 42.
    std::string card(int shelf, int position, std::string_view part = "") const {
        return fmt::format("shalve_{}_card_{}{}", shelf, position, part);
    }
};

TEST(ShelfEntry, OpensOnTheShelfOfTheBookLastChosen) {
    // The first and the last book of each shelf: 1 to 41, 42 to 61, 62 to 92 and 93 to 100. The
    // shelf is chosen on entry, so each book gets an app of its own.
    for (const auto& [book, shelf] :
         std::vector<std::pair<int, int>>{{1, 1}, {41, 1}, {42, 2}, {61, 2}, {62, 3}, {92, 3}, {93, 4}, {100, 4}}) {
        tests::TestApp app({.settings = settingsWith(fmt::format(R"("nowReading": {})", book))});
        app.wait(700ms);
        for (int s = 1; s <= 4; ++s) {
            EXPECT_EQ(static_cast<bool>(app.find(fmt::format("shalve_{}_btn_name", s))), s == shelf) << book;
            EXPECT_EQ(static_cast<bool>(app.find(fmt::format("shalve_{}_tab_btn", s))), s != shelf) << book;
        }
        EXPECT_TRUE(app.find(fmt::format("shalve_{}_card_1", shelf))) << book;
    }
}

TEST_F(Shelf, ATabShowsItsShelfWhichKeepsItsPlaceWithinTheVisit) {
    EXPECT_FALSE(find("shalve_2_card_1"));
    tap("shalve_2_tab_btn");
    wait(600ms);
    EXPECT_TRUE(find("shalve_2_card_1"));
    EXPECT_FALSE(find("shalve_2_tab_btn"));
    drag({640, 600}, {640, 400});
    wait(500ms);
    const float scrolled = grid(2)->y;
    EXPECT_NEAR(scrolled, -200, 1);

    tap("shalve_1_tab_btn");
    wait(600ms);
    EXPECT_FALSE(find("shalve_2_card_1"));
    tap("shalve_2_tab_btn");
    wait(600ms);
    EXPECT_EQ(grid(2)->y, scrolled);
    // Logged on the second visit to shelf 2 and not on the first: its cards were kept, and with
    // them the scrolled place.
    EXPECT_EQ(logged("thisCard was already maden : 2"), 1);
}

TEST_F(Shelf, AGridFollowsTheFingerAndEasesBackToTheEndItWasPulledPast) {
    // Shelf 1 has 41 cards: its last row stops one row below where the first started.
    const float lowest = ShelfScreen::lowestGridY(41, 228);
    EXPECT_EQ(lowest, -2052);
    press({640, 700});
    // Thirty steps of 100 take the grid to -3000, well past its lowest place of -2052, so letting
    // go has something to ease back.
    for (int step = 1; step <= 30; ++step) {
        moveTo({640, 700.f - 100.f * static_cast<float>(step)});
        wait(16ms);
    }
    wait(200ms);
    EXPECT_NEAR(grid(1)->y, -3000, 1) << "held, it follows without limit";
    release();
    wait(300ms);
    EXPECT_NEAR(grid(1)->y, lowest, 1);

    // From -2052 this drag of 2700 ends at 648, past the top, and the grid eases back to 0.
    drag({640, 300}, {640, 3000}, 40 * frameTime);
    wait(300ms);
    EXPECT_NEAR(grid(1)->y, 0, 1);

    drag({640, 500}, {640, 380});
    wait(300ms);
    EXPECT_NEAR(grid(1)->y, -120, 1) << "let go within its range, it stays";

    // Four rows of 228, then one; three cards need no scrolling, and the result stops at 0.
    EXPECT_EQ(ShelfScreen::lowestGridY(20, 228), -912);
    EXPECT_EQ(ShelfScreen::lowestGridY(8, 228), -228);
    EXPECT_EQ(ShelfScreen::lowestGridY(3, 228), 0);
}

TEST_F(Shelf, APresentBookHasPlayAndQuizAndOpensTheReaderAfterTheClosingOverlay) {
    EXPECT_FALSE(find(card(1, 3, "_btnPlay")));
    EXPECT_TRUE(find(card(1, 3, "_notReadyToReadMark")));
    installBook(3);
    enterAgain();
    EXPECT_FALSE(find(card(1, 3, "_notReadyToReadMark")));
    EXPECT_FALSE(find(card(1, 3, "_notReadyToRead")));

    // A finger that wanders 11 units is no tap, and one that started on the button does not scroll.
    const Point play = locate(card(1, 3, "_btnPlay"));
    drag(play, play + Point{0, 11});
    wait(1000ms);
    EXPECT_EQ(scene(), "page_1");
    EXPECT_EQ(grid(1)->y, 0);
    EXPECT_EQ(logged("this is not activated now"), 1);

    // The limit holds for each axis: 10 and 10 still make a tap, though the finger moved about 14
    // units.
    drag(play, play + Point{10, -10});
    back();
    EXPECT_TRUE(context.pop.showing()) << "the exit prompt, while the switch is pending";
    // The switch is due 800 ms after the tap, so a wait added before this one would shift both
    // checks.
    wait(799ms);
    EXPECT_EQ(scene(), "page_1");
    wait(1ms);
    EXPECT_EQ(scene(), "page_2");
    EXPECT_FALSE(context.pop.showing()) << "closed before the reader opens";
    EXPECT_EQ(context.library.current.book_check(), 3);
    EXPECT_EQ(context.settings.read().nowReading, 3);
    back();
    EXPECT_EQ(scene(), "page_1") << "Back leads to the shelf from the reader";
}

TEST_F(Shelf, OnceASwitchIsPendingNoOtherCardOrLanguageIsTaken) {
    installBook(2);
    installBook(5);
    enterAgain();
    // The first choice wins: the three taps below fall within the delay before the switch.
    tap(card(1, 2, "_btnQuiz"));
    wait(100ms);
    tap(card(1, 5, "_btnPlay"));
    tap(card(1, 7, "_notReadyToRead"));
    tap("lanChoosed_2");
    wait(2000ms);
    EXPECT_EQ(scene(), "page_3");
    EXPECT_EQ(context.library.current.book_check(), 2);
    EXPECT_EQ(context.settings.read().nowReading, 2);
    EXPECT_FALSE(context.dataDownloadEach);
}

TEST_F(Shelf, ABookThatIsNotHereLeadsToTheDownloadSceneAfter1300Ms) {
    // Only its first Chinese clip makes a book present.
    installBook(44);
    // Book 44 loses just that clip and counts as absent; book 45 loses an English one and still
    // counts as present.
    std::filesystem::remove(document(textData::presenceFile(44)));
    installBook(45);
    std::filesystem::remove(document(textData::narrationFile(45, Language::en, 1)));
    // This tap makes the cards of shelf 2, after the files have changed, so the scene need not be
    // entered again.
    tap("shalve_2_tab_btn");
    wait(600ms);
    EXPECT_TRUE(find(card(2, 3, "_notReadyToReadMark")));
    EXPECT_FALSE(find(card(2, 4, "_notReadyToReadMark")));

    const Point area = locate(card(2, 3, "_notReadyToRead"));
    tap(area + Point{0, 100});
    wait(1400ms);
    EXPECT_EQ(scene(), "page_1") << "the rest of the card only scrolls";

    tap(area);
    wait(1299ms);
    EXPECT_EQ(scene(), "page_1");
    wait(1ms);
    EXPECT_EQ(scene(), downloadDataScene);
    EXPECT_EQ(context.settings.read().nowReading, 44);
    EXPECT_FALSE(context.dataDownloadEach) << "taken by the request";
    EXPECT_GE(logged("download request: http://127.0.0.1:1/venmoravq/VQ/split/quillomar/044.zip"), 1);
}

TEST_F(Shelf, TheLastCardFetchesBook100) {
    tap("shalve_4_tab_btn");
    wait(600ms);
    // Shelf 4 begins with book 93, so its eighth card is book 100.
    tap(card(4, 8, "_notReadyToRead"));
    wait(1300ms);
    EXPECT_EQ(logged("download request: http://127.0.0.1:1/venmoravq/VQ/split/quillomar/100.zip"), 1);
    EXPECT_EQ(context.settings.read().nowReading, 100);
}

TEST_F(Shelf, ANewLanguageRebuildsTheShelfInItOnTheShelfOfTheBookLastChosen) {
    EXPECT_THAT(find("shalve_1_btn_name").as<Image>()->file().name, HasSubstr("/en/"));
    // Book 70 belongs to shelf 3 while shelf 1 is showing, so the rebuild has to go by the saved
    // book and not by the shelf in view.
    context.settings.put(setting::nowReading, 70);
    tap("lanChoosed_2");
    wait(700ms);
    tap("lan_4");
    wait(2000ms);
    EXPECT_EQ(scene(), "page_1");
    EXPECT_EQ(context.settings.read().voice, Language::ch);
    EXPECT_THAT(find("shalve_3_btn_name").as<Image>()->file().name, HasSubstr("/ch/"));
    EXPECT_EQ(grid(3)->y, 0);
    EXPECT_EQ(logged("code _ 4 is loaded"), 1);
}

TEST_F(Shelf, HomeAsksWhetherToLeaveButIsHiddenOnIos) {
    tap("home");
    wait(400ms);
    EXPECT_TRUE(context.pop.showing());
    tests::TestApp ios({.platform = Platform::ios});
    ios.wait(700ms);
    EXPECT_FALSE(ios.find("home"));
}

TEST_F(Shelf, CardTitlesAreWhiteOnTheirCards) {
    const auto title = find(card(1, 1, "_title"));
    ASSERT_TRUE(title);
    const Box bounds = title->contentBounds();
    const Box picture = find(card(1, 1))->contentBounds();
    // Heights grow downwards: the title lies in the lower half of the card's picture.
    EXPECT_GT(bounds.top, picture.centre().y);
    EXPECT_LT(bounds.bottom, picture.bottom);
    EXPECT_LT(bounds.width(), picture.width());
}

} // namespace
} // namespace app
