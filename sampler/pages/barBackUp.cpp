// The little book's page with the older bar over it. Its host turns the book by changing the page number alone.
#include "sampler/pages/bars.h"

namespace sampler {

OlderBarPage::OlderBarPage(Page& shown, PageItems&)
    : BookPageScreen(shown, "Older bar", "Info for the languages, the cross to read again, the red button to record") {
    bar_ = std::make_unique<UiCont_backUp>(
        context, g_bar,
        UiCont_backUp::Options{.host = {.autoTurn = [this](UiCont_backUp::AutoTurnWay way) { turn(way); },
                                        .reLoadPage =
                                            [this] {
                                                showLanguages();
                                                bar_->prepare();
                                            }}});
    bar_->prepare();
    showPage();
    showLanguages();
    context.book.touchAvail = true;
    // The bookshelf has no controls of its own: this takes the book off it again.
    button(
        *g_ui, {W - 420, 40}, "Open the book",
        [this] {
            context.book.curPage = 3;
            bar_->prepare();
            showPage();
        },
        220);
}

void OlderBarPage::turn(UiCont_backUp::AutoTurnWay way) {
    auto& book = context.book;
    switch (way) {
    case UiCont_backUp::AutoTurnWay::next: book.curPage = 4; break;
    case UiCont_backUp::AutoTurnWay::back:
        book.curPage = 3;
        bar_->coverBack_page = false;
        break;
    case UiCont_backUp::AutoTurnWay::home:
        book.curPage = 1;
        book.allPage = 12;
        break;
    }
    bar_->record_close();
    bar_->prepare();
    showPage();
}

} // namespace sampler
