// The sampler's picture book, walked as a child walks it: in both forms, from the cover through each reading style to
// the end-of-book prompt, and on to reading again.
#include "sampler/index.h"
#include "sampler/pages.h"
#include "sampler/pages/taleBook.h"
#include "tests/support/app/test_app.h"

#include <gmock/gmock.h>

namespace sampler {
namespace {

using tests::TestShell;

constexpr int coverScene = TaleBook::scenePage(TaleBook::cover);

struct Walk : testing::Test, TestShell {
    Walk() {
        app::definePage<PageItems, IndexScreen>(context, indexPage);
        defineAll(context);
    }

    void open(std::string_view name) {
        const auto& pages = samplerPages();
        const auto place = std::ranges::find(pages, name, &SamplerPage::name) - pages.begin();
        context.navigation.cleanGo(pageNumber(static_cast<std::size_t>(place)));
        wait(1s);
    }

    /// Waits, a tenth of a second at a time, until it holds or the limit has passed.
    bool waitFor(const std::function<bool()>& holds, Milliseconds limit) {
        for (Milliseconds waited{}; waited < limit; waited += 100ms) {
            if (holds())
                return true;
            wait(100ms);
        }
        return holds();
    }

    bool onPage(int scenePage) const { return context.book.curPage == scenePage; }
    void swipeLeft() { drag(Point{900, 400}, Point{500, 400}); }

    /// Takes that reading style on the cover and reads on, by swipes or by itself, until the book asks to be read
    /// again. Gives the pages on which the book stood, in order.
    std::vector<int> readToTheEnd(const char* style, bool automatic, const std::function<bool()>& asked) {
        EXPECT_TRUE(waitFor([&] { return onPage(coverScene) && static_cast<bool>(find(style)); }, 3s));
        wait(1s);
        tap(style);
        std::vector<int> seen;
        const auto note = [&] {
            if (!onPage(coverScene) && (seen.empty() || seen.back() != context.book.curPage))
                seen.push_back(context.book.curPage);
        };
        waitFor([&] { return !onPage(coverScene); }, 3s);
        if (automatic)
            waitFor([&] { return note(), asked(); }, 200s);
        for (int swipes = 0; !automatic && swipes < 3 * TaleBook::lastPage && !asked(); ++swipes) {
            note();
            wait(1200ms); // Past the page's curl, or the engine's wait between two drags.
            const int before = context.book.curPage;
            swipeLeft();
            waitFor([&] { return context.book.curPage != before || asked(); }, 4s);
        }
        note();
        EXPECT_TRUE(asked()) << "the book stopped on page " << context.book.curPage;
        wait(1s); // The prompt comes in.
        return seen;
    }
};

/// The scene pages of the book's parts, from the first to that one.
std::vector<int> pagesTo(int lastBookPage) {
    std::vector<int> pages;
    for (int page = TaleBook::firstPart; page <= lastBookPage; ++page)
        pages.push_back(TaleBook::scenePage(page));
    return pages;
}

struct BarWalk : Walk {
    BarWalk() { open("talebook_bar"); }
    bool asked() const { return context.pop.showing() && context.pop.pop_style == Message::alert_lastPage; }
};

TEST_F(BarWalk, OpensOnTheCoverWithEveryPageMadeInTheThreeLanguages) {
    EXPECT_TRUE(onPage(coverScene));
    EXPECT_TRUE(find("readStyle_1"));
    const TaleBook book(context);
    for (int page = TaleBook::cover; page <= TaleBook::lastPage; ++page) {
        SCOPED_TRACE(page);
        EXPECT_TRUE(engine.files.exists(File{book.picture(page)}));
        for (const auto language : {Language::ch, Language::en, Language::ko}) {
            EXPECT_FALSE(book.lines(page, language).empty());
            if (page == TaleBook::lastPage)
                continue;
            EXPECT_TRUE(engine.files.exists(File{book.clip(page, language), Folder::documents}));
            const auto times = book.lineTimes(page, language);
            ASSERT_EQ(times.size(), book.lines(page, language).size() + 1);
            EXPECT_TRUE(std::ranges::is_sorted(times));
            EXPECT_GT(times.back(), 1s);
        }
    }
    EXPECT_EQ(book.lines(TaleBook::cover, Language::en), std::vector<std::string>{"The Lion and the Mouse"});
}

// Read by myself and Read to me are turned by hand to the last page; Auto play turns itself and asks on the page
// before it.
TEST_F(BarWalk, EachReadingStyleLeadsToTheEndAndOnToReadingAgain) {
    for (const auto* style : {"readStyle_1", "readStyle_2", "readStyle_3"}) {
        SCOPED_TRACE(style);
        const bool automatic = std::string_view(style) == "readStyle_3";
        EXPECT_EQ(readToTheEnd(style, automatic, [&] { return asked(); }),
                  pagesTo(automatic ? TaleBook::lastPage - 1 : TaleBook::lastPage));
        tap("pop_ok");
        ASSERT_TRUE(waitFor([&] { return onPage(coverScene) && !context.pop.showing(); }, 3s));
        EXPECT_EQ(context.book.readStyle, ReadStyle::by);
        EXPECT_FALSE(context.book.autoRead_rock);
    }
}

// The page's narration goes with it: the next page reads its own clip, in the saved voice.
TEST_F(BarWalk, ATurnedPageStopsItsNarrationAndTheNextReadsItsOwn) {
    context.settings.put(setting::voice, Language::ko);
    tap("readStyle_2");
    ASSERT_TRUE(waitFor([&] { return playing(speak_channel) == "effect/talebook/p4_ko.mp3"; }, 3s));
    wait(1200ms);
    swipeLeft();
    ASSERT_TRUE(waitFor([&] { return onPage(TaleBook::scenePage(5)); }, 3s));
    EXPECT_EQ(playing(speak_channel), "");
    EXPECT_TRUE(waitFor([&] { return playing(speak_channel) == "effect/talebook/p5_ko.mp3"; }, 3s));
}

struct TurnWalk : Walk {
    TurnWalk() { open("talebook_turn"); }
    bool asked() const {
        const auto readAgain = find("ui_readAgain");
        return readAgain && readAgain->isVisible && readAgain->alpha > 0.5f;
    }
};

// The cover's title is a block of the three languages: a tap says it in the saved voice, whichever text shows.
TEST_F(TurnWalk, ATapOnTheTitleSaysItInTheVoice) {
    context.settings.put(setting::voice, Language::ko);
    const Frame title = TaleBook::textBand(TaleBook::cover, 1);
    tap(Point{title.x, title.y});
    wait(200ms);
    // The stash holds the page's clips in the order Chinese, English, Korean, from channel 2.
    EXPECT_EQ(playing(4), "effect/talebook/p3_ko.mp3");
    EXPECT_EQ(playing(3), "");
    wait(500ms);
    EXPECT_EQ(playing(4), "effect/talebook/p3_ko.mp3") << "the tap, too short a drag to turn, left the page as it was";
}

TEST_F(TurnWalk, EachReadingStyleLeadsToTheEndAndOnToReadingAgain) {
    for (const auto* style : {"ui_read_by", "ui_read_to", "ui_read_auto"}) {
        SCOPED_TRACE(style);
        const bool automatic = std::string_view(style) == "ui_read_auto";
        EXPECT_EQ(readToTheEnd(style, automatic, [&] { return asked(); }),
                  pagesTo(automatic ? TaleBook::lastPage - 1 : TaleBook::lastPage));
        tap("ui_readAgain");
        ASSERT_TRUE(waitFor([&] { return onPage(coverScene); }, 3s));
    }
}

} // namespace
} // namespace sampler
