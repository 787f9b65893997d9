// A page curl over page 4 of a little book: page 3 lies over it and lifts its corner now and then. Drag it to the
// left to turn it over, or tap the curling corner to have it turned.
#include "engine/display/text.h"
#include "sampler/pages/book.h"
#include "sprites/curl_next.h"

namespace sampler {
namespace {

/// The book stands a little smaller than the screen, on the paper of the page.
constexpr float bookScale = 0.82f;

void placeBook(Group& paper, Container& book) {
    paper.add<Rect>(Frame{W / 2 + 6, 440, bookScale * W, bookScale * H}, Color{0.29f, 0.19f, 0.16f, 0.25f}, 6);
    book.toFront();
    book.anchorX = book.anchorY = 0;
    book.setScale(bookScale);
    book.moveTo({W / 2 - bookScale * W / 2, 432 - bookScale * H / 2});
}

} // namespace

CurlPage::CurlPage(Page& shown, PageItems&)
    : SamplerScreen(shown, "Page curl", "Drag the page to the left, or tap its curling corner") {
    placeBook(*g_items, *book_);
    book_->add<Image>(File{"images/p4_pagein.png"}, wholeScreen);
    g_curl_ = book_->add<Group>();
    // Where a book has its control bar: the curl covers the page down to here.
    g_bar_ = book_->add<Group>();
    g_bar_->add<Rect>(Frame{W / 2, 739 + 61 / 2.f, W, 61}, Color::hex(0x8a5a3b));
    label(*g_bar_, {W / 2, 770}, "Page 4", 30)->color = Color::hex(0xfff4dc);

    corner_ = g_bar_->add<Sprite>(
        sprites::curl_next::getSheet(File{"imgAdd/sampler/curl_next.png"}),
        std::vector<Sequence>{
            {.name = "curl", .time = 1200ms, .loopCount = 0, .loopDirection = LoopDirection::bounce}});
    corner_->moveTo({W - 28, 739 - 200});
    corner_->play();
    context.buttons.make(corner_, {.touch_act =
                                       [this] {
                                           corner_->isVisible = false;
                                           engine_.readyGo(curl_.table.dragBack, curl_.ani_curl, "prev");
                                       },
                                   .uiTouchAway = true});
    again_ = button(
        *g_ui, {W - 140, 40}, "Again", [this] { start(); }, 160);
    start();
}

// Page 3 was the page before: the curl shows it over page 4.
void CurlPage::start() {
    if (curl_.table.dragBack) {
        timerStash.cancel("dragBack");
        curl_.table.dragBack->removeSelf();
    }
    again_->isVisible = false;
    corner_->isVisible = true;
    context.book.beforePage = 3;
    curl_ = combine::pageCurl::move(context, engine_,
                                    {.group = g_curl_, .page = 4, .prefix = "tale", .ui_call = [this] { turned(); }});
    // The hidden handle takes a finger anywhere on the page.
    const Ref<Rect>& handle = curl_.table.dragBack;
    handle->width = 2 * W;
    handle->height = 2 * H;
    handle->isHitTestable = true;
    handle->onTouch([this](const TouchEvent& event) {
        if (event.phase == TouchPhase::began)
            corner_->isVisible = false;
        if (event.isRelease())
            timerStash.after("curlSettledID", 700ms, [this] {
                // Settled turned over: the page below is the page now.
                if (curl_.table.front && curl_.table.dragBack->x < W / 2 - pageCurl::drag_ladder / 2)
                    curl_.pageCurl_end();
                else
                    corner_->isVisible = true;
            });
        return false;
    });
}

void CurlPage::turned() {
    corner_->isVisible = false;
    again_->isVisible = true;
}

} // namespace sampler
