// The sampler's picture book, The Lion and the Mouse, in Chinese, English and Korean, and the two forms in which it
// is shown: under the control bar, page scene by page scene, and under the older bar, turned by the page-turn engine.
//
// Book page 3 is the cover, which offers the three reading styles; pages 4 to 12 are the tale's nine parts and page
// 13 its last picture, after which the end-of-book prompt asks to read again. The build makes each page's picture
// and its narration in the three languages from the tale, as the press packs it.
#pragma once

#include "combine/pageCurl.h"
#include "sampler/frame/sampler_screen.h"
#include "textData/book_text.h"
#include "textData/line_times.h"
#include "tolvankBase/bars/uiCont.h"
#include "tolvankBase/bars/uiCont_backUp.h"
#include "tolvankBase/book/pageCurl_main.h"
#include "tolvankBase/book/sounds.h"
#include "tolvankBase/motion/flashAniAutoTarget.h"
#include "tolvankBase/text/insertText.h"
#include "tolvankBase/text/textBox.h"
#include "tolvankBase/text/textBox_2.h"

namespace sampler {

/// The host's side of the book: its numbering, its files, its words, and the fields of the shared context that a
/// host sets before the bars and the page kit are built.
struct TaleBook {
    static constexpr int tale = 64;
    /// Scene pages in front of book page 1, so that the page pictures have names of their own.
    static constexpr int pageGap = 10;
    static constexpr int cover = 3;
    static constexpr int firstPart = 4;
    static constexpr int lastPage = 13;
    static constexpr int lastPart = lastPage - 1;
    static constexpr std::string_view soundFolder = "talebook";
    static constexpr std::string_view lineTimesFile = "effect/talebook/lines.json";
    static constexpr float fontSize = 30;
    static constexpr float linePitch = 40;
    static constexpr Color paper{1, 0.97f, 0.9f, 0.88f};

    /// The band of paper that holds a page's lines: over the foot of the picture, above the control bar and between the
    /// older bar's corner buttons; on the cover, under the title strip and clear of the reading styles.
    static constexpr Frame textBand(int bookPage, std::size_t lines) {
        const float height = linePitch * static_cast<float>(std::max<std::size_t>(lines, 1)) * scaleOf(bookPage) + 30;
        return {W / 2, bookPage == cover ? 92 + height / 2 : 700 - height / 2, 1010, height};
    }
    /// The cover's title, and the last page's words, are larger than the tale's lines.
    static constexpr float scaleOf(int bookPage) { return bookPage == cover || bookPage == lastPage ? 1.6f : 1; }

    static constexpr int scenePage(int bookPage) { return bookPage + pageGap; }
    static constexpr int bookPage(int scenePage) { return scenePage - pageGap; }
    /// The tale's part that a book page shows: the cover its title.
    static constexpr int partOf(int bookPage) { return bookPage - 1; }

    /// Reads the tale's words; a book without them still opens, with empty pages and a line in the log.
    explicit TaleBook(SharedContext& context);

    /// Sets the host's fields of the shared context for a book opened on its cover.
    void open();
    /// The clip of a page in a language: its name below the resource folder, and in the documents folder, where the
    /// narration sequencer looks for a book's own clips. `installClips` copies them there. The last page has none.
    std::string clip(int bookPage, Language voice) const;
    void installClips() const;
    std::string picture(int bookPage) const;

    /// The lines of a page in a language; the cover shows the title, and the last page says that the tale ends.
    std::vector<std::string> lines(int bookPage, Language language) const;
    /// Where each line of the page begins to be heard in its clip, and where the clip ends, as the press measured them
    /// when it joined the lines' sound. Without them (a book from elsewhere), the clip's length shared out by the
    /// lines' lengths, and a line in the log.
    std::vector<Milliseconds> lineTimes(int bookPage, Language language) const;
    /// The saved languages, as the book knows them.
    BookLanguages languages() const;

    SharedContext& context;
    std::optional<textData::BookText> text;
    std::optional<textData::LineTimes> times;
};

/// The book under the control bar. Every page is built afresh as its own scene within the sampler's: its picture,
/// its tappable lines in a text frame, and, entered from the page before, that page lying over it and turning away.
/// A leftward swipe turns to the next page; in "Read to me" and "Auto play" a page reads itself.
class TaleBookBarPage : public SamplerScreen {
public:
    TaleBookBarPage(Page& shown, PageItems& items);
    ~TaleBookBarPage() override;

private:
    struct Scene;

    void cleanGo(int scenePage);
    void build(int scenePage, bool forwards);
    void leave();

    TaleBook book_{context};
    FlashAniAutoTarget engine_{context};
    Ref<Group> g_bar = layer("bar");
    std::unique_ptr<UiCont> bar_;
    std::unique_ptr<Scene> scene_;
};

/// The book under the older bar, all its pages in one scene, turned by a finger on the page-turn engine: read-along
/// lines, a close look at some pages that a swipe brings in before the page turns, the cover's title in a block of
/// the three languages, and the background music on the cover.
class TaleBookTurnPage : public SamplerScreen {
public:
    TaleBookTurnPage(Page& shown, PageItems& items);
    ~TaleBookTurnPage() override;

private:
    static constexpr Milliseconds autoSlideTime = 1100ms;

    /// Builds the page that is now current, or, for the page already shown, only shows its words again.
    void show(int scenePage, bool anew);
    void autoTurn(UiCont_backUp::AutoTurnWay way);
    /// In "Auto play", the page slides over to the page that follows it.
    void slideToJump();
    void makeText(int scenePage);
    void closeLook(int scenePage, bool in);

    TaleBook book_{context};
    Sounds sounds_{context};
    Ref<Group> book_g = g_items->add<Group>();
    Ref<Group> g_back_, g_masked_, g_front_, g_face_, g_curl_, g_look_, g_text_, g_guide_, g_hint_;
    Ref<Group> g_bar = layer("bar");
    std::optional<PageCurlMain> turner_;
    std::unique_ptr<UiCont_backUp> bar_;
    std::unique_ptr<ReadAlongText> readAlong_;
    std::unique_ptr<TextBlock> title_;
    Ref<Rect> pagePill_;
    Ref<Text> pageLabel_;
    Timer autoSlide_;
    int shownPage_ = 0;
};

} // namespace sampler
