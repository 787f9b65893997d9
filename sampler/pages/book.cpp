// A little book in one scene: a cover, then five pages that a finger turns. Drag a page to the left for the next
// one, to the right for the one before; a short drag springs back.
#include "sampler/pages/book.h"

#include "engine/display/text.h"

namespace sampler {
namespace {

constexpr float bookScale = 0.82f;
constexpr int lastPage = 6;

} // namespace

BookPage::BookPage(Page& shown, PageItems&)
    : SamplerScreen(shown, "Page turning", "Drag the page to the left or to the right") {
    g_items->add<Rect>(Frame{W / 2 + 6, 440, bookScale * W, bookScale * H}, Color{0.29f, 0.19f, 0.16f, 0.25f}, 6);
    book_->toFront();
    book_->anchorX = book_->anchorY = 0;
    book_->setScale(bookScale);
    book_->moveTo({W / 2 - bookScale * W / 2, 432 - bookScale * H / 2});
    // The engine's layers, from the bottom up; the front page lies in the masked layer, which cuts it at the fold.
    for (Ref<Group>* layer : {&g_back_, &g_masked_, &g_face_, &g_curl_, &g_guide_, &g_hint_, &g_cover_, &g_end_})
        *layer = book_->add<Group>();
    g_front_ = g_masked_->add<Group>();

    // Both the cover and the end lead to the first page, and go.
    const auto toFirstPage = [this](const Ref<Group>& board) {
        return [this, board] {
            board->isVisible = false;
            turner_->goTo(2);
            g_guide_->isVisible = true;
            context.book.touchAvail = true;
        };
    };
    auto& cover = *g_cover_;
    cover.add<Rect>(Frame{W / 2, 150, 760, 120}, Color{0.97f, 0.93f, 0.84f, 0.92f}, 24);
    label(cover, {W / 2, 150}, "The Hare and the Turtle", 56);
    button(cover, {W / 2, 700}, "Open the book", toFirstPage(g_cover_), 300)->setScale(1.4f);

    auto& end = *g_end_;
    end.isVisible = false;
    end.add<Rect>(Frame{W / 2, H / 2, 620, 300}, Color{0.97f, 0.93f, 0.84f, 0.95f}, 24);
    label(end, {W / 2, 330}, "The end", 60);
    button(end, {W / 2, 470}, "Read again", toFirstPage(g_end_), 260)->setScale(1.4f);

    g_guide_->add<Rect>(Frame{W - 250, 700, 380, 76}, Color{0.35f, 0.22f, 0.15f, 0.8f}, 38);
    label(*g_guide_, {W - 250, 700}, "\u2190  Drag the page", 40)->color = Color::hex(0xfff4dc);
    g_guide_->isVisible = false;
    g_hint_->add<Rect>(Frame{W / 2, 752, 150, 56}, Color{0.35f, 0.22f, 0.15f, 0.8f}, 28);
    pageLabel_ = label(*g_hint_, {W / 2, 752}, "", 34);
    pageLabel_->color = Color::hex(0xfff4dc);

    context.book.allPage = lastPage;
    context.book.readStyle = ReadStyle::by;
    context.book.ui.close_cont = [this] { g_end_->isVisible = true; };
    PageTurnOptions options{
        .layers = {.curl = g_curl_,
                   .masked = g_masked_,
                   .backFace = g_face_,
                   .front = g_front_,
                   .back = g_back_,
                   .hideOnDrag = g_guide_,
                   .hint = g_hint_},
        .show =
            [this](int page) {
                context.book.curPage = page;
                pageLabel_->text = page == 1 ? "" : fmt::format("{} / {}", page - 1, lastPage - 1);
                if (page != 2)
                    g_guide_->isVisible = false;
            },
        .firstPage = 2,
        .actToShowNext = 250,
    };
    for (int page = 1; page <= lastPage + 1; ++page)
        options.pageMoves[page] = {};
    turner_.emplace(context, std::move(options));
    turner_->goTo(1);
    context.book.touchAvail = false;
}

BookPage::~BookPage() {
    context.book.ui.close_cont = {};
}

} // namespace sampler
