// The picture book under the older bar, turned page by page by the page-turn engine in one scene.
#include "sampler/pages/taleBook.h"

namespace sampler {

namespace {

/// The pages that a swipe first takes a closer look at, and where.
struct CloseLook {
    int bookPage;
    Point at;
};
// These are book pages, not scene pages. Give a page one entry at most, since `closeLook` takes
// the first that it finds.
constexpr std::array closeLooks{CloseLook{5, {850, 545}}, CloseLook{10, {1060, 560}}};

void clear(Group& group) {
    for (const auto& member : group.members())
        member->removeSelf();
}

/// Slow at the start, as a hand lifts the page, and slow again as it lays it down.
float easeInOut(float done) {
    // Runs from 0 to 1 and is level at both ends: a quarter of the time gives about 0.16 of the
    // way, half the time gives half.
    return done * done * (3 - 2 * done);
}

// The clip's file name without folder or ending; `makeText` hands the folder over separately, as
// `bookGap`.
std::string soundName(int bookPage, Language language) {
    return fmt::format("p{}_{}", bookPage, code(language));
}

} // namespace

// The callbacks given to the bar and to the engine reach for `bar_` and `turner_`, so both must
// stand before the `goTo` at the end brings up the cover.
TaleBookTurnPage::TaleBookTurnPage(Page& shown, PageItems&)
    : SamplerScreen(shown, "The Lion and the Mouse, older bar", "") {
    book_.open();
    for (Ref<Group>* layer : {&g_back_, &g_masked_, &g_face_, &g_curl_, &g_look_, &g_text_, &g_guide_, &g_hint_})
        *layer = book_g->add<Group>();
    // Not in the list above, because it lives inside the masked layer and not directly in the
    // book's group.
    g_front_ = g_masked_->add<Group>();
    pagePill_ = g_hint_->add<Rect>(Frame{W / 2, 112, 130, 44}, Color{0.35f, 0.22f, 0.15f, 0.8f}, 22);
    pageLabel_ = label(*g_hint_, {W / 2, 112}, "", 26);
    pageLabel_->color = Color::hex(0xfff4dc);

    PageTurnOptions options{
        .layers = {.curl = g_curl_,
                   .masked = g_masked_,
                   .backFace = g_face_,
                   .front = g_front_,
                   .back = g_back_,
                   .hideOnDrag = g_guide_,
                   .hint = g_hint_},
        .show = [this](int page) { show(page, false); },
        .recordClose = [this] { bar_->record_close(); },
        .firstPage = TaleBook::scenePage(TaleBook::cover),
        .turnStarted =
            [this](TurnWay, int) {
                // `show` makes the words visible again, both on a new page and when the turn is
                // taken back.
                g_text_->isVisible = false;
                closeLook(context.book.curPage, false);
            },
    };
    // Goes one page past the last, and begins before the cover, so those neighbours have entries
    // too, though empty ones. The keys are scene pages, while `jump` holds a book page: key 15 has
    // jump 6. The last page gets no jump, which is what ends "Auto play" in `slideToJump`.
    for (int page = 1; page <= TaleBook::lastPage + 1; ++page) {
        auto& moves = options.pageMoves[TaleBook::scenePage(page)];
        if (page >= TaleBook::cover && page < TaleBook::lastPage)
            moves.jump = page + 1;
        for (const auto& look : closeLooks)
            if (look.bookPage == page) {
                const int scenePage = TaleBook::scenePage(page);
                // The page's one move: a swipe after it turns the page.
                moves.data = {[this, scenePage] {
                    closeLook(scenePage, true);
                    turner_->havePageMove = false;
                }};
                moves.data_convert = {look.at};
            }
    }
    // The older bar lies over the pages, below the dialog.
    bar_ = std::make_unique<UiCont_backUp>(
        context, g_bar,
        UiCont_backUp::Options{.host = {.autoTurn = [this](UiCont_backUp::AutoTurnWay way) { autoTurn(way); },
                                        .reLoadPage = [this] { show(context.book.curPage, true); }}});
    // Told apart in the log, for whoever watches the book from outside.
    context.book.ui.close_cont = [this] {
        context.log("taleBook : the end-of-book prompt");
        bar_->close_cont();
    };
    turner_.emplace(context, std::move(options));
    // The engine's own automatic turn opens the next page's scene; this book's pages all play in this one, so the
    // page slides over to the next here.
    context.book.autoTurn = [this] { slideToJump(); };
    turner_->goTo(TaleBook::scenePage(TaleBook::cover));
}

// Moves the curl by the clock as a finger would, then lets `goTo` settle the new page. It does
// nothing outside "Auto play", on a page without a jump, or while a slide is still under way.
void TaleBookTurnPage::slideToJump() {
    auto& book = context.book;
    const auto& jump = turner_->pageMoves[book.curPage].jump;
    if (book.readStyle != ReadStyle::automatic || !jump || autoSlide_.pending())
        return;
    const int target = TaleBook::scenePage(*jump);
    // Only a jump to the very next page slides; any other goes there directly.
    if (target != book.curPage + 1)
        return turner_->goTo(target);
    // Touches stay off for the whole slide, so that a finger does not pull at the same curl;
    // `show` turns them on again.
    book.touchAvail = false;
    g_text_->isVisible = false;
    g_hint_->isVisible = false;
    g_curl_->isVisible = true;
    const Milliseconds started = context.engine.scheduler.now();
    autoSlide_ = context.engine.scheduler.every(10ms, [this, target, started] {
        // Progress comes from the time gone by, not from the number of ticks, so late ticks do not
        // stretch the slide. After 275 of the 1100 ms it is 0.25, and the page has moved about
        // 0.16 of the width to the left.
        const float done = std::min(1.f, static_cast<float>((context.engine.scheduler.now() - started).count()) /
                                             static_cast<float>(autoSlideTime.count()));
        turner_->pageCurl_act(-W * easeInOut(done));
        if (done < 1)
            return;
        // The timer ends before the new page is shown; while it is pending, `slideToJump` would
        // turn down the next slide.
        autoSlide_.cancel();
        // `show` brings back the words but not this layer, so it is restored here.
        g_hint_->isVisible = true;
        turner_->goTo(target);
    });
}

// The slide's callback works on `turner_` through `this`, so its timer is stopped before anything
// is taken down.
TaleBookTurnPage::~TaleBookTurnPage() {
    autoSlide_.cancel();
    readAlong_.reset();
    title_.reset();
}

void TaleBookTurnPage::autoTurn(UiCont_backUp::AutoTurnWay way) {
    switch (way) {
    // Leads to the first part, scene page 14, whichever page is current.
    case UiCont_backUp::AutoTurnWay::next: turner_->goTo(TaleBook::scenePage(TaleBook::firstPart)); break;
    case UiCont_backUp::AutoTurnWay::back:
        bar_->coverBack_page = false;
        turner_->goTo(TaleBook::scenePage(TaleBook::cover));
        break;
    case UiCont_backUp::AutoTurnWay::home: context.navigation.cleanGo(indexPage); break;
    }
}

// The engine calls this with `anew` false after a turn, the bar with `anew` true to have the
// current page built again.
void TaleBookTurnPage::show(int scenePage, bool anew) {
    auto& book = context.book;
    // A drag too short to turn the page, or a turn taken back, leaves the page as it was, still reading.
    if (scenePage == shownPage_ && !anew) {
        g_text_->isVisible = true;
        book.touchAvail = true;
        return;
    }
    // Coming from another page offers the close look afresh; building the same page again keeps
    // the step it had reached.
    if (scenePage != shownPage_)
        turner_->pageMoves[scenePage].step = 0;
    shownPage_ = scenePage;
    book.curPage = scenePage;
    const int bookPage = TaleBook::bookPage(scenePage);
    book.getNowPage = bookPage;
    // Counted from the first part: book page 4 reads "1 / 10" and page 13 "10 / 10". The cover has
    // no number, and so no pill.
    pageLabel_->text = bookPage >= TaleBook::firstPart
                           ? fmt::format("{} / {}", bookPage - TaleBook::cover, TaleBook::lastPage - TaleBook::cover)
                           : "";
    pagePill_->isVisible = !pageLabel_->text.empty();
    const auto& moves = turner_->pageMoves[scenePage];
    turner_->havePageMove = !moves.data.empty() && moves.step < static_cast<int>(moves.data.size());
    closeLook(scenePage, false);
    makeText(scenePage);
    bar_->prepare();
    book.touchAvail = true;
    context.log("taleBook : page {} shows", scenePage);
}

// Replaces the words, sounds and timers of the page before. The cover gets `title_`, the tale's
// parts get `readAlong_`, and the last page gets neither, only its words.
void TaleBookTurnPage::makeText(int scenePage) {
    // Both helpers were given labels that stand in `g_text_`, so they go before the group is
    // emptied.
    readAlong_.reset();
    title_.reset();
    clear(*g_text_);
    g_text_->isVisible = true;
    timerStash.cancelAllTimers();
    context.audioStash.soundsAway(context.engine.mixer, context.log);

    const int bookPage = TaleBook::bookPage(scenePage);
    std::vector<std::string> names;
    for (const auto language : {Language::ch, Language::en, Language::ko})
        names.push_back(soundName(bookPage, language));
    sounds_.prepareSounds({.etcSound = names, .bookGap = std::string(TaleBook::soundFolder) + "/"}, bookPage);
    // These positions follow the order of `names`, and `soundTag` counts the same way from 1:
    // Chinese 1, English 2, Korean 3. Change the order in one place and a tap says the wrong
    // language.
    sounds_.fillSound({{.stashPosition = 1}, {.stashPosition = 2}, {.stashPosition = 3}});
    const auto soundTag = [names](const std::string& name) -> std::optional<int> {
        const auto found = std::ranges::find(names, name);
        return found == names.end() ? std::nullopt : std::optional<int>(1 + (found - names.begin()));
    };
    const auto makeSound = [this](int n, Milliseconds delay) { sounds_.makeSound(n, delay); };
    const auto languages = book_.languages();

    if (bookPage == TaleBook::cover) {
        // The title in a block of the three languages: a tap says it again.
        const Frame band = TaleBook::textBand(bookPage, 1);
        g_text_->add<Rect>(band, TaleBook::paper, 18);
        BookTriple<Ref<Text>> texts;
        BookTriple<std::optional<int>> numbers;
        // The three titles lie on the same spot, and `setText` below is told which language to
        // use. A missing title becomes an empty label, so that no place in `texts` is left
        // unfilled.
        for (const auto language : {Language::ch, Language::en, Language::ko}) {
            const auto words = book_.lines(bookPage, language);
            auto text = label(*g_text_, {W / 2, band.y}, words.empty() ? "" : words.front(),
                              TaleBook::fontSize * TaleBook::scaleOf(bookPage));
            text->color = Color{0, 0, 0};
            (language == Language::ch ? texts.ch : language == Language::ko ? texts.ko : texts.en) = text;
            (language == Language::ch   ? numbers.ch
             : language == Language::ko ? numbers.ko
                                        : numbers.en) = soundTag(soundName(bookPage, language));
        }
        title_ = std::make_unique<TextBlock>(context,
                                             TextBlockOptions{.texts = texts,
                                                              .soundNumbers = numbers,
                                                              .makeSound = [makeSound](int n) { makeSound(n, 0ms); },
                                                              .isChannel1Playing = [] { return false; },
                                                              .id = "title"});
        title_->setText(languages.text);
        return;
    }

    ReadAlongPage page{.page = scenePage, .soundTag = soundTag, .makeSound = makeSound};
    for (const auto language : {Language::ch, Language::en, Language::ko}) {
        auto& read = language == Language::ch ? page.ch : language == Language::ko ? page.ko : page.en;
        const auto words = book_.lines(bookPage, language);
        // Times and map are filled for all three languages, but labels are made only for the
        // chosen text, since the saved voice can be another language.
        read.text_positions = book_.lineTimes(bookPage, language);
        for (int line = 1; line <= static_cast<int>(words.size()); ++line)
            read.map.push_back({.first = line, .count = 1});
        if (language != languages.text || words.empty())
            continue;
        const Frame band = TaleBook::textBand(bookPage, words.size());
        g_text_->add<Rect>(band, TaleBook::paper, 18);
        const float pitch = TaleBook::linePitch;
        // Centres the lines on the band. Three lines make a band 150 high around 625, with the
        // lines at 585, 625 and 665.
        const float top = band.y - pitch * static_cast<float>(words.size() - 1) / 2;
        for (std::size_t line = 0; line < words.size(); ++line) {
            auto text = label(*g_text_, {W / 2, top + pitch * static_cast<float>(line)}, words[line],
                              TaleBook::fontSize * TaleBook::scaleOf(bookPage));
            text->color = Color{0, 0, 0};
            read.lines.push_back({.text = text});
        }
    }
    // The last page has no narration to read along with.
    if (bookPage <= TaleBook::lastPart)
        readAlong_ = std::make_unique<ReadAlongText>(context, std::move(page));
}

void TaleBookTurnPage::closeLook(int scenePage, bool in) {
    const int bookPage = TaleBook::bookPage(scenePage);
    const auto found =
        std::ranges::find_if(closeLooks, [bookPage](const CloseLook& look) { return look.bookPage == bookPage; });
    // Taking the look away works for any page, also for one that has no entry.
    if (!in || found == closeLooks.end()) {
        clear(*g_look_);
        return;
    }
    // A framed window onto the picture at twice its size, springing in clear of the spot it shows.
    const auto look = g_look_->add<Group>();
    look->add<Rect>(Frame{0, 0, 404, 284}, Color::hex(0x8a5a3b), 26);
    look->add<Rect>(Frame{0, 0, 392, 272}, Color::hex(0xfff4dc), 20);
    const auto window = look->add<Container>(Frame{0, 0, 376, 256});
    const auto picture = window->add<Image>(File{book_.picture(bookPage)}, Frame{0, 0, 2 * W, 2 * H});
    // At twice the size, a spot 100 right of the picture's middle lies 200 right of it, so the
    // picture moves 200 to the left to bring that spot to the middle of the window.
    picture->moveTo({2 * (W / 2 - found->at.x), 2 * (H / 2 - found->at.y)});
    look->moveTo({330, 300});
    // Small and unseen at first; the move below starts from here and names only its time and
    // easing.
    look->setScale(0.2f);
    look->alpha = 0;
    TBT.move(look, {{.t = 500ms, .e = Ease::outBack}});
}

} // namespace sampler
