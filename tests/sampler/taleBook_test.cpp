// The sampler's picture book, walked as a child walks it: in both forms, from the cover through each reading style to
// the end-of-book prompt, and on to reading again.
#include "engine/audio/decoder.h"
#include "engine/display/image.h"
#include "sampler/index.h"
#include "sampler/pages.h"
#include "sampler/pages/taleBook.h"
#include "tests/support/app/test_app.h"
#include "tolvankBase/bars/pull_cont.h"

#include <gmock/gmock.h>

namespace sampler {
namespace {

using tests::TestShell;

/// A clip as it is played, one channel of it.
struct Heard {
    explicit Heard(const std::filesystem::path& file) {
        const auto decoder = engine::Decoder::open(file);
        if (!decoder)
            return;
        rate = decoder->rate();
        std::vector<float> frames(4096 * static_cast<std::size_t>(decoder->channels()));
        while (const auto count = decoder->read(frames))
            for (std::size_t at = 0; at < count; at += static_cast<std::size_t>(decoder->channels()))
                samples.push_back(frames[at]);
    }
    /// The loudest sample between two times.
    float peak(Milliseconds from, Milliseconds to) const {
        const auto index = [&](Milliseconds time) {
            return std::clamp<std::size_t>(static_cast<std::size_t>(std::max(0L, time.count() * rate / 1000)), 0,
                                           samples.size());
        };
        float loudest = 0;
        for (auto at = index(from); at < index(to); ++at)
            loudest = std::max(loudest, std::abs(samples[at]));
        return loudest;
    }

    int rate = 44100;
    std::vector<float> samples;
};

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
    static constexpr std::string_view page = "talebook_bar";
    BarWalk() { open(page); }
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
            // Each line's time is where it begins to be heard in the clip: silent until 30 ms before, and heard
            // within 30 ms after.
            const Heard clip(engine.files.path(File{book.clip(page, language)}));
            ASSERT_FALSE(clip.samples.empty());
            for (std::size_t line = 0; line + 1 < times.size(); ++line) {
                const float before = clip.peak(times[line] - 150ms, times[line] - 30ms);
                const float after = clip.peak(times[line], times[line] + 30ms);
                EXPECT_GT(after, 0.005f) << "line " << line + 1;
                EXPECT_GT(after, 4 * before) << "line " << line + 1;
            }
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

/// Korean saved for voice and text, and the book opened again on it: a picker that took English for the current
/// choice would mark English, and choosing English would do nothing.
template <typename Form>
struct KoreanSaved : Form {
    KoreanSaved() {
        this->context.settings.put(setting::voice, Language::ko);
        this->context.settings.put(setting::text, Language::ko);
        this->open(Form::page);
    }
    SettingsRecord saved() { return this->context.settings.read(pictureBookIdentity); }
};

using KoreanBarWalk = KoreanSaved<BarWalk>;

TEST_F(KoreanBarWalk, ThePickersMarkTheSavedKoreanAndChoosingEnglishSwitchesToIt) {
    tap("readStyle_2");
    ASSERT_TRUE(waitFor([&] { return playing(speak_channel) == "effect/talebook/p4_ko.mp3"; }, 3s));
    tap("btn_code"); // The badge brings up the bar.
    wait(500ms);
    for (const auto* suffix : {"", "_2"}) {
        EXPECT_TRUE(find(fmt::format("push_ko{}", suffix))) << suffix;
        EXPECT_FALSE(find(fmt::format("push_en{}", suffix))) << suffix;
    }
    // Up the column from each button to its second option, English.
    for (const auto* button : {"btn_voice", "btn_text"}) {
        const Point from = locate(button);
        drag(from, Point{from.x, from.y - 2 * PullCont::optionPitch - 10});
        wait(300ms);
    }
    EXPECT_EQ(saved().voice, Language::en);
    EXPECT_EQ(saved().text, Language::en);
    for (const auto* suffix : {"", "_2"}) {
        EXPECT_TRUE(find(fmt::format("push_en{}", suffix))) << suffix;
        EXPECT_FALSE(find(fmt::format("push_ko{}", suffix))) << suffix;
    }
    EXPECT_TRUE(onPage(TaleBook::scenePage(TaleBook::firstPart)));
    EXPECT_TRUE(waitFor([&] { return playing(speak_channel) == "effect/talebook/p4_en.mp3"; }, 3s));
}

struct TurnWalk : Walk {
    static constexpr std::string_view page = "talebook_turn";
    TurnWalk() { open(page); }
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

using KoreanTurnWalk = KoreanSaved<TurnWalk>;

TEST_F(KoreanTurnWalk, TheLanguagePanelOpensOnTheSavedKoreanAndEnglishSwitchesTheBookToIt) {
    tap("ui_read_to");
    // The stash holds the page's clips in the order Chinese, English, Korean, from channel 2.
    ASSERT_TRUE(waitFor([&] { return playing(4) == "effect/talebook/p4_ko.mp3"; }, 3s));
    const auto lit = [&](const char* name) { return find(name) && !find(name).as<Image>()->effect; };
    tap("ui_info");
    EXPECT_TRUE(lit("ui_t_ko") && lit("ui_v_ko"));
    EXPECT_FALSE(lit("ui_t_en") || lit("ui_v_en"));
    tap("ui_t_en");
    tap("ui_v_en");
    tap("ui_ok");
    EXPECT_EQ(saved().voice, Language::en);
    EXPECT_EQ(saved().text, Language::en);
    EXPECT_TRUE(onPage(TaleBook::scenePage(TaleBook::firstPart)));
    EXPECT_TRUE(waitFor([&] { return playing(3) == "effect/talebook/p4_en.mp3"; }, 3s));
    EXPECT_EQ(playing(4), "");
}

} // namespace
} // namespace sampler
