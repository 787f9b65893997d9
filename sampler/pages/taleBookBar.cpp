// The picture book under the control bar. The sampler keeps its one scene; each page of the book is a scene of its
// own within it, built afresh on every visit and cleared as a page scene is when it hides.
#include "sampler/pages/taleBook.h"

namespace sampler {

namespace {

/// Where the page pictures stand: above the bar, as the page curl shows them.
constexpr Frame pictureFrame{W / 2, 369, W, H};

TextSource sourceOf(const TaleBook& book, int bookPage) {
    const auto frameOf = [&](Language language) {
        return std::vector<SourceFrame>{{Paragraph{.lines = book.lines(bookPage, language)}}};
    };
    return {.en = frameOf(Language::en),
            .ko = frameOf(Language::ko),
            .ch = frameOf(Language::ch),
            .rooms = {RoomSpec{.fontSize_add = std::vector<float>(3, TaleBook::scaleOf(bookPage)),
                               .positions = std::vector<Align>(3, Align::center)}}};
}

} // namespace

/// One page of the book: what is built for it and goes with it.
struct TaleBookBarPage::Scene {
    Ref<Group> root;
    std::optional<InsertText> lines;
    combine::pageCurl::Curl curl;
};

TaleBookBarPage::TaleBookBarPage(Page& shown, PageItems&)
    : SamplerScreen(shown, "The Lion and the Mouse, control bar", "") {
    book_.open();
    bar_ =
        std::make_unique<UiCont>(context, g_bar,
                                 UiCont::Options{.pages = {.pagesStartToRead = TaleBook::scenePage(TaleBook::firstPart),
                                                           .pagesStartToAuto = TaleBook::scenePage(TaleBook::firstPart),
                                                           .pagesGotoReadAgain = TaleBook::scenePage(TaleBook::cover),
                                                           .addGap = TaleBook::scenePage(TaleBook::firstPart)},
                                                 .host = {.cleanGo = [this](int page) { cleanGo(page); },
                                                          .reLoadPage = [this] { build(context.book.curPage, false); },
                                                          .leave = [this] { leave(); }}});
    // Told apart in the log, for whoever watches the book from outside.
    context.book.ui.close_cont = [this] {
        context.log("taleBook : the end-of-book prompt");
        bar_->close_cont();
    };
    context.book.autoTurn = [this] {
        if (context.book.curPage < context.book.allPage)
            cleanGo(context.book.curPage + 1);
    };
    build(TaleBook::scenePage(TaleBook::cover), false);
}

TaleBookBarPage::~TaleBookBarPage() {
    context.book.autoTurn = nullptr;
    scene_.reset();
}

void TaleBookBarPage::cleanGo(int scenePage) {
    // Home leads out of the book, to the sampler's index.
    if (scenePage < TaleBook::scenePage(TaleBook::cover))
        return leave();
    build(scenePage, scenePage > context.book.curPage);
}

void TaleBookBarPage::leave() {
    context.navigation.cleanGo(indexPage);
}

void TaleBookBarPage::build(int scenePage, bool forwards) {
    // As a page scene hides: its timers and sounds end, and what it built goes. A recording, and the narration, stop
    // with the page they belong to.
    context.recordings.rec_play_reset();
    context.SB.autoPlay_reset_timer();
    timerStash.cancelAllTimers();
    context.audioStash.soundsAway(context.engine.mixer, context.log);
    if (scene_)
        scene_->root->removeSelf();
    scene_.reset();

    auto& book = context.book;
    const int before = book.curPage;
    book.curPage = scenePage;
    const int bookPage = TaleBook::bookPage(scenePage);
    book.getNowPage = bookPage;

    scene_ = std::make_unique<Scene>();
    auto& scene = *scene_;
    scene.root = g_items->add<Group>();
    scene.root->add<Image>(File{book_.picture(bookPage)}, pictureFrame);

    // A swipe anywhere on the page turns it; the lines take their own touches first.
    const auto area = scene.root->add<Rect>(wholeScreen, Color{0, 0, 0, 0});
    area->isHitTestable = true;
    area->onTouch([this](const TouchEvent& event) {
        if (!event.isRelease() || !context.book.touchAvail || context.book.autoRead_rock)
            return true;
        const float travel = event.travel().x;
        const int page = context.book.curPage;
        if (travel < -PictureBook::pageTurnAvail && page > TaleBook::scenePage(TaleBook::cover)) {
            if (page >= context.book.allPage)
                context.book.ui.close_cont();
            else
                cleanGo(page + 1);
        } else if (travel > PictureBook::pageTurnAvail && page > TaleBook::scenePage(TaleBook::firstPart))
            cleanGo(page - 1);
        return true;
    });

    const auto languages = book_.languages();
    const auto words = book_.lines(bookPage, languages.text);
    const Frame textBand = TaleBook::textBand(bookPage, words.size());
    if (!words.empty())
        scene.root->add<Rect>(textBand, TaleBook::paper, 18);
    const std::vector<Ref<Group>> groups{named("ani_1G", scene.root->add<Group>())};
    const Ref<Rect> holder = scene.root->add<Rect>(textBand);
    scene.lines.emplace(context, groups);
    const auto pack =
        data_source_run(bookPage <= TaleBook::lastPart ? std::vector{book_.clip(bookPage, languages.voice)}
                                                       : std::vector<std::string>{},
                        data_sourceIn_move(sourceOf(book_, bookPage), languages.text), {textBand}, languages.text,
                        {.fs = TaleBook::fontSize, .gapTop = TaleBook::linePitch / 2 + 3}, context.log);
    scene.lines->prepare_pack({holder}, pack);
    scene.lines->markTexts();

    // Entered from the page before, that page lies over this one and turns away by itself.
    if (forwards && bookPage > TaleBook::firstPart - 1 && before != scenePage) {
        book.beforePage = before;
        const auto g_curl = scene.root->add<Group>();
        scene.curl = combine::pageCurl::move(
            context, engine_, {.group = g_curl, .page = scenePage, .prefix = "talebook", .ui_call = [] {}});
        if (scene.curl.table.dragBack) {
            engine_.readyGo(scene.curl.table.dragBack, scene.curl.ani_curl, "prev");
            timerStash.after("taleBookCurlID", 1200ms, [this] {
                if (scene_ && scene_->curl.pageCurl_end)
                    scene_->curl.pageCurl_end();
            });
        }
    }
    bar_->prepare(bookPage);
    book.touchAvail = true;
    context.log("taleBook : page {} shows", scenePage);
    scene.lines->pageCont();
}

} // namespace sampler
