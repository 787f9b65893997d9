// A page of a little book with the control bar over it. The book has twelve pages; the sampler stays on its one
// scene and shows the page that the bar leads to in the line at the top.
#include "engine/display/rect.h"
#include "engine/display/shape.h"
#include "sampler/pages/bars.h"
#include "tolvankBase/text/book_language.h"

namespace sampler {

namespace {

std::string_view lineIn(Language language) {
    switch (language) {
    case Language::ko: return "해님이 언덕 위로 방긋 떠올랐어요.";
    case Language::ch: return "太阳笑眯眯地从山坡上升起来了。";
    case Language::en:
    case Language::vi: break;
    }
    return "The sun smiled as it rose over the hill.";
}

std::string_view voiceIn(Language language) {
    switch (language) {
    case Language::ko: return "narration: Korean";
    case Language::ch: return "narration: Chinese";
    case Language::en:
    case Language::vi: break;
    }
    return "narration: English";
}

std::string_view nameOf(ReadStyle style) {
    switch (style) {
    case ReadStyle::to: return "Read to me";
    case ReadStyle::automatic: return "Auto play";
    case ReadStyle::by: break;
    }
    return "Read by myself";
}

} // namespace

BookPageScreen::BookPageScreen(Page& shown, std::string_view title, std::string_view hint)
    : SamplerScreen(shown, title, hint) {
    // A hill under the sun, in a frame; the line of the tale below it.
    const auto scene = g_items->add<Container>(Frame{W / 2 - 150, 330, 860, 400});
    scene->add<Rect>(Frame{0, 0, 860, 400}, Color::hex(0xbfe0e8));
    scene->add<Circle>(Point{-250, -90}, 55.f, Color::hex(0xf2b632));
    scene->add<Circle>(Point{-120, 430}, 360.f, Color::hex(0x8cc06a));
    scene->add<Circle>(Point{330, 470}, 330.f, Color::hex(0x6fae55));
    line_ = label(*g_items, {W / 2 - 150, 580}, "", 30);
    voiceLine_ = label(*g_items, {W / 2 - 150, 630}, "", 20);
    state_ = label(*g_items, {W / 2 - 150, 110}, "", 24);

    auto& book = context.book;
    book.curPage = 3;
    book.allPage = 12;
    book.pageGap = 0;
    book.recordAvailHowmany = 3;
    book.readStyle = ReadStyle::by;
}

void BookPageScreen::showPage() {
    const auto& book = context.book;
    state_->text = book.curPage == 1
                       ? std::string("the bookshelf")
                       : fmt::format("page {} of {}, {}", book.curPage, book.allPage, nameOf(book.readStyle));
}

void BookPageScreen::showLanguages() {
    const auto languages = readBookLanguages(context.settings);
    line_->text = std::string(lineIn(languages.text));
    voiceLine_->text = std::string(voiceIn(languages.voice));
}

BarPage::BarPage(Page& shown, PageItems&)
    : BookPageScreen(shown, "Control bar", "Tap the badge for the bar; drag it up; hold a picker and slide") {
    bar_ = std::make_unique<UiCont>(
        context, g_bar,
        UiCont::Options{
            .pages = {.pagesStartToRead = 4, .pagesStartToAuto = 4, .pagesGotoReadAgain = 3},
            .host = {.cleanGo = [this](int page) { turnTo(page); }, .reLoadPage = [this] { showLanguages(); }}});
    turnTo(3);
    showLanguages();
}

void BarPage::turnTo(int page) {
    context.book.curPage = page;
    bar_->prepare(page);
    showPage();
}

} // namespace sampler
