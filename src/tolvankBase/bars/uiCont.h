// The control bar of a page-turning picture book: a wooden strip along the bottom, shown and hidden by the badge in
// its corner and dragged up to the top and back, with the reading styles on the book's page 3, the voice and text
// pickers, the recorder slots, and the ways to leave the book, to go home and to read it again.
//
//     UiCont bar{context, overThePages, {.pages = {.pagesStartToRead = 4, .pagesGotoReadAgain = 3}}};
//     // and for every page shown:
//     context.book.curPage = page;
//     bar.prepare(page - context.book.pageGap);
#pragma once

#include "engine/display/rect.h"
#include "engine/display/text.h"
#include "tolvankBase/bars/pull_cont.h"
#include "tolvankBase/bars/recorderBox.h"
#include "tolvankBase/services/buttons.h"
#include "tolvankBase/services/multiLan.h"
#include "tolvankBase/services/picture_book.h"

#include <memory>

namespace tolvank {

struct SharedContext;

class UiCont {
public:
    /// The pages to which the bar leads, as the host numbers its scenes.
    struct Pages {
        int pagesStartToRead = 4;   ///< Opened by "Read by myself" and "Read to me".
        int pagesStartToAuto = 4;   ///< Opened by "Auto play".
        int pagesGotoReadAgain = 3; ///< Opened by read again, from the bar or the end-of-book prompt.
        int addGap = 0;             ///< A lead to a page beyond this one is remembered in `jumpPageAdd`.
    };

    /// What the bar asks of the page that hosts it. Each may be left out.
    struct Host {
        /// Removes the scene of that page when it exists and shows it afresh. The shell's `cleanGo` without one.
        std::function<void(int page)> cleanGo;
        /// Builds the current page again in the language that a picker has just saved, while the bar stays. Without
        /// one, `cleanGo` of `curPage`, which suits a bar that lies above the pages.
        std::function<void()> reLoadPage;
        /// Leaves the book once the exit prompt's OK has closed it. Without one, the Back action that was in force
        /// when the prompt was asked for, so that leaving works although the prompt owns Back while it shows.
        std::function<void()> leave;
    };

    struct Options {
        Pages pages;
        Host host;
    };

    /// Whether the strip shows (opaque) or hides (transparent; its parts then take no touches).
    enum class UpDown { up, down };

    /// The bar's places: at rest along the bottom, and docked with its top edge just below the screen's top.
    static constexpr float restY = 0;
    static constexpr float dockedY = -702;

    /// Builds the bar into the holder, hidden, with its badge, its reading-style choices and its recorder slots, and
    /// fills `close_cont` and `btn_rec_cont` of the book's controls. Expects `readStyle`, `curPage`, `allPage`,
    /// `pageGap` and `recordAvailHowmany` of the book to be set. The dialog is the shell's: a bar over the pages lies
    /// below it in the shell's group, as `context.uiGroup->insertAt(0, holder)` puts it.
    UiCont(SharedContext& context, const Ref<Group>& holder, Options options);
    UiCont(const UiCont&) = delete;
    ~UiCont();

    /// For every page the host shows, after setting `curPage`: the page as the book counts it. Page 3 offers the
    /// reading styles, pages below 4 have no read-again, and the badge names the mode and the page.
    void prepare(int pagesCurrent);

    /// The end-of-book prompt, whose OK reads the book again.
    void close_cont();
    /// The prompt to leave the book.
    void exit();
    void goToReadAgain();
    void goToHome();
    void bar_up();
    void bar_down();
    /// Opens or closes the recorder strip, which takes the pickers' place.
    void btn_rec_cont();

    UpDown upDown() const { return upDown_; }
    bool recorderStripShows() const { return showHide_; }
    const Ref<Group>& group_bar() const { return group_bar_; }
    const Ref<Group>& btn_code_g() const { return btn_code_g_; }
    const RecorderBox& slots() const { return *recorderBox_; }

    // What the bar leaves for the host.
    int jumpPageAdd = 0;     ///< The page beyond `addGap` that a choice or read again led to; 0 after Home.
    bool haveAddGap = false; ///< Home was taken after such a lead.
    bool towardHome = false; ///< Home was taken.

private:
    struct ReadStyleChoice {
        Ref<Group> group;
        Ref<> icon;
        Ref<Rect> plate; ///< Paper behind the name, so that it reads over any picture.
        Ref<Text> name;
    };

    void makeItems();
    void makeBadge();
    void makeReadStyles(Language text);
    void attachTouches();
    void makeGroupButton(const Ref<Group>& group, Button button);

    void readStyle_show();
    void readStyle_hide();
    void readStyle_checkLan();
    void readStyle_checkLan(Language text);
    void readStyle_act(ReadStyle style, int page);
    void writeLabels();

    void group_bar_began();
    void group_bar_move(const TouchEvent& event);
    void bar_cont(const TouchEvent& event);
    void group_bar_act();
    void dockBoth(float y);

    /// The steps that both the bar's own actions and its OK share before they leave the page.
    void stopReading();
    void leadTo(int page);
    Language textLanguage();
    float barAlpha() const { return upDown_ == UpDown::up ? 1.f : 0.f; }

    SharedContext& context_;
    const TweenRunner& TBT;
    Options options_;
    Ref<Group> holder_;

    std::array<ReadStyleChoice, 3> readStyle_g;
    Ref<Group> group_bar_;
    Ref<Group> base_g;
    Ref<Group> voiceAndText_g;
    Ref<Group> slots_g;
    Ref<Group> btn_code_g_;

    Ref<> btn_exit, btn_list, btn_init, btn_rec, btn_effect_3, btn_code;
    Ref<Text> modeLabel, pageLabel;
    Ref<> badgeLine;

    std::unique_ptr<Picker> voice_;
    std::unique_ptr<Picker> text_;
    std::unique_ptr<RecorderBox> recorderBox_;

    UpDown upDown_ = UpDown::down;
    bool showHide_ = false;
    float pressedBarY_ = 0;
    float pressedBadgeY_ = 0;
};

} // namespace tolvank
