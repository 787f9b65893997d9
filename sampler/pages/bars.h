// The sampler's pages of the picture book's two control bars.
#pragma once

#include "sampler/frame/sampler_screen.h"
#include "tolvankBase/bars/uiCont.h"
#include "tolvankBase/bars/uiCont_backUp.h"

namespace sampler {

/// A page of a little book under the control bar: the badge shows and hides the bar, which slides up to the top and
/// back; the pickers change the shown line and its narration's language, the slots record and play, and the page
/// number follows the reading choices, read again and Home.
/// The little book's page that both bars lie over: a hill under the sun, a line of the tale in the text language,
/// the narration's language, and which page of the book shows in which reading style.
class BookPageScreen : public SamplerScreen {
protected:
    BookPageScreen(Page& shown, std::string_view title, std::string_view hint);

    /// After the book has been turned to its page.
    void showPage();
    void showLanguages();

private:
    Ref<Text> line_;
    Ref<Text> voiceLine_;
    Ref<Text> state_;
};

class BarPage : public BookPageScreen {
public:
    BarPage(Page& shown, PageItems& items);

private:
    void turnTo(int page);

    Ref<Group> g_bar = layer("bar");
    std::unique_ptr<UiCont> bar_;
};

/// The same page under the older bar: the info button opens the language panel, the close button read again and the
/// bookshelf, the reading styles turn to page 4, and the record panel at the right records and plays.
class OlderBarPage : public BookPageScreen {
public:
    OlderBarPage(Page& shown, PageItems& items);

private:
    void turn(UiCont_backUp::AutoTurnWay way);

    Ref<Group> g_bar = layer("bar");
    std::unique_ptr<UiCont_backUp> bar_;
};

} // namespace sampler
