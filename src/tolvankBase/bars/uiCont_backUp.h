// The older controls of a picture book, laid over its pages: an info button that opens the language panel, a close
// button that opens read again and the bookshelf over a dim backdrop, the reading styles on the book's main page, and
// a record panel at the right edge that drives the single-file recorder.
//
//     UiCont_backUp bar{context, overThePages, {.host = {.autoTurn = [&](UiCont_backUp::AutoTurnWay way) { ... }}}};
//     // and for every page shown:
//     context.book.curPage = page;
//     bar.prepare();
#pragma once

#include "engine/animation/emitter.h"
#include "engine/display/group.h"
#include "engine/time/scheduler.h"
#include "tolvankBase/bars/lanSet.h"
#include "tolvankBase/bars/recordPanel.h"
#include "tolvankBase/services/picture_book.h"

#include <functional>
#include <memory>
#include <vector>

namespace tolvank {

struct SharedContext;

class UiCont_backUp {
public:
    /// Why the bar changes the page.
    enum class AutoTurnWay { next, back, home };

    /// What the bar asks of the page that hosts it.
    struct Host {
        /// Turns the book: to its next page after a reading choice, back to the cover on read again (the bar has set
        /// `coverBack_page`), and out to the bookshelf (the bar has set `allPage` to 1). Needed.
        std::function<void(AutoTurnWay)> autoTurn;
        /// Builds the current page again in the languages just saved. `cleanGo` of `curPage` without one.
        std::function<void()> reLoadPage;
        /// Runs with the page's number whenever the language panel opens, for a page that wants to pause first.
        std::function<void(int page)> ok_cont_with;
    };

    struct Options {
        /// The languages that the panel offers.
        std::vector<Language> lan_avail{Language::en, Language::ko, Language::ch};
        /// The book has no Chinese: its two buttons are faint and refuse taps.
        bool block_ch = false;
        Host host;
    };

    enum class Status { ready, show_closeSet, show_choose_lanSet };

    /// Builds everything into the holder and makes the single-file recorder; all shows until the first `prepare`.
    /// The book's main page, with the reading styles, is `pageGap` + 3; the pages after it have the record panel.
    /// A bar over the pages lies in the shell's group below the dialog: `context.uiGroup->insertAt(0, holder)`.
    UiCont_backUp(SharedContext& context, const Ref<Group>& holder, Options options);
    UiCont_backUp(const UiCont_backUp&) = delete;
    ~UiCont_backUp();

    /// For every page the host shows, after setting `curPage`.
    void prepare();
    /// For a touch on a read-along line in "Read to me": the info button and the record panel show again.
    void control_avail();
    /// The close button, Cancel, and the end of the book: opens or closes the close set or the language panel.
    void close_cont();
    void show_choose_lanSet();
    /// Closes the panel, and builds the page again when the chosen pair differs from the saved one.
    void ok_cont();
    void go_home();
    void go_readAgain();
    /// Stops the recorder and lowers the panel; the page-turn engine runs it before every turn.
    void record_close();

    Status status() const { return status_; }
    const RecordPanel& recordPanel() const { return panel_; }
    const LanSet& lanSet() const { return lanSet_; }

    /// Set by read again: the next forward turn shows the cover. The page-turn engine clears it.
    bool coverBack_page = false;

private:
    struct Panels {
        Ref<Group> readStyle, record, closeSet, lanPanel, infoAndClose;
    };
    struct LanguageButton {
        Ref<> image;
        Language language;
        bool text;
    };

    void build();
    Ref<> image(const Ref<Group>& into, std::string_view key, std::string_view file, Frame frame);
    void wire();
    void lan_avail();
    void fadeChinese();
    void onTap(const Ref<>& object, std::function<void()> act) const;
    void readStyleTouch(const Ref<>& button, std::function<void()> act);

    void ui_prepare(int page, int main);
    void show_closeSet();
    void hide_closeSet();
    void hide_choose_lanSet();
    void choose_lanSet_reset();
    void tintLanguages(BookLanguages white);
    void releaseMenuLock();
    void reLoad();
    void read(ReadStyle style);
    void record(void (RecordPanel::*operation)(), const char* name);
    void record_check_status();

    SharedContext& context_;
    Options options_;
    Ref<Group> holder_;
    SingleRecorder recorder_;
    RecordPanel panel_{recorder_};
    LanSet lanSet_;
    Status status_ = Status::ready;

    Panels g_;
    Ref<> pop_back;
    Ref<> ui_info, ui_close, ui_readAgain, ui_goToBookShel, ui_ok, ui_cancel;
    Ref<> ui_read_by, ui_read_to, ui_read_auto;
    Ref<> ui_record_close, ui_record_recor, ui_record_stop, ui_record_play, ui_record_pause;
    std::vector<LanguageButton> languageButtons_;
    Ref<Group> emitter_g;
    std::vector<Ref<Emitter>> emitters_;

    Timer menuShow_rockDelayID;
    Timer startReadingID;
};

} // namespace tolvank
