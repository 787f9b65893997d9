/*
 * Lays a set of controls over a picture book's pages and turns taps into page turns, language
 * changes and recorder operations. What shows is worked out afresh by prepare from the current
 * page and reading style, so the host sets curPage first. status_ remembers which popup is open,
 * and with it what the next close does. The bar shares the book's state with its surroundings: it
 * writes fields such as readStyle and touchAvail there, and hangs two of its functions on book.ui.
 * Page changes leave through the host's callbacks, after the state that goes with them has been
 * set.
 */
#include "tolvankBase/bars/uiCont_backUp.h"

#include "engine/display/display.h"
#include "engine/display/image.h"
#include "engine/display/rect.h"
#include "tolvankBase/services/commonFuncs.h"
#include "tolvankBase/services/shared_context.h"

#include <fmt/format.h>

namespace tolvank {

namespace {

/// How far the record panel slides up to bring stop, play and pause onto the screen.
constexpr float recordGap = 270;
constexpr Effect greyed = Effect::tint(0.7f);
constexpr Point pressedShift{5, 5};

} // namespace

// The options are moved into options_ before lanSet_ reads block_ch, so the read goes to the
// member and not to the emptied parameter. This relies on options_ being declared ahead of lanSet_
// in the class, since members are initialised in that order.
UiCont_backUp::UiCont_backUp(SharedContext& context, const Ref<Group>& holder, Options options)
    : context_(context), options_(std::move(options)), holder_(holder), recorder_(context.engine),
      lanSet_(context.log, options_.block_ch) {
    // Filling in the default here lets reLoad call reLoadPage without testing it. autoTurn gets no
    // default, so the host has to supply it.
    if (!options_.host.reLoadPage)
        options_.host.reLoadPage = [this] { context_.navigation.cleanGo(context_.book.curPage); };
    const auto saved = readBookLanguages(context_.settings);
    context_.log("uiCont_backUp : text {} voice {}", textData::code(saved.text), textData::code(saved.voice));
    build();
    // Must follow build, which fills languageButtons_; wire needs the finished objects as well.
    lan_avail();
    wire();
    context_.book.ui.control_avail = [this] { control_avail(); };
    context_.book.ui.close_cont = [this] { close_cont(); };
}

// The parts were added to a holder that the bar does not own, and their handlers capture this, so
// they are taken out of it here. Objects inside a group, such as the emitter, leave with the
// group.
UiCont_backUp::~UiCont_backUp() {
    for (const Ref<>& part : {Ref<>(g_.readStyle), Ref<>(g_.record), pop_back, Ref<>(g_.closeSet), Ref<>(g_.lanPanel),
                              Ref<>(g_.infoAndClose)})
        if (part)
            part->removeSelf();
    // Both hooks capture this and would otherwise dangle in the book, which lives on after the
    // bar.
    context_.book.ui.control_avail = nullptr;
    context_.book.ui.close_cont = nullptr;
}

Ref<> UiCont_backUp::image(const Ref<Group>& into, std::string_view key, std::string_view file, Frame frame) {
    const auto made = named(key, into->add<Image>(File{fmt::format("imgAdd/{}.png", file)}, frame));
    context_.TBT.ready(made);
    return made;
}

void UiCont_backUp::build() {
    g_.readStyle = named("readStyle_g", holder_->add<Group>());
    image(g_.readStyle, "ui_read_back", "ui_read_back", {1071, 460, 357, 600});
    ui_read_by = image(g_.readStyle, "ui_read_by", "ui_read_by", {1070, 453, 207, 30});
    ui_read_to = image(g_.readStyle, "ui_read_to", "ui_read_to", {1070, 508, 151, 31});
    ui_read_auto = image(g_.readStyle, "ui_read_auto", "ui_read_auto", {1070, 562, 135, 29});

    g_.record = named("record_g", holder_->add<Group>());
    ui_record_close = image(g_.record, "ui_record_close", "ui_record_close", {1209, 643, 39, 44});
    ui_record_recor = image(g_.record, "ui_record_recor", "ui_record_recor", {1209, 712, 61, 70});
    ui_record_stop = image(g_.record, "ui_record_stop", "ui_record_stop", {1209, 795, 61, 70});
    ui_record_play = image(g_.record, "ui_record_play", "ui_record_play", {1209, 881, 61, 70});
    ui_record_pause = image(g_.record, "ui_record_pause", "ui_record_pause", {1209, 966, 61, 70});
    // The emitter sits at the record button's own position, inside the record group, so it slides
    // up and down with the panel. It stays hidden until record_check_status shows it.
    emitter_g = named("emitter_g", g_.record->add<Group>());
    emitter_g->moveTo({1209, 712});
    emitter_g->setScale(0.3f);
    emitterMake(emitters_, "emitter_recording", {0, 0}, emitter_g);
    emitter_g->isVisible = false;
    // The group is registered while it is still lowered: record measures its slides from this
    // place.
    context_.TBT.ready(g_.record);

    // Made after the reading styles and the record panel but before the close set, the language
    // panel and the info and close buttons, so that it dims the former and leaves the latter in
    // front.
    pop_back = named("pop_back", holder_->add<Rect>(wholeScreen, Color{.alpha = 0.7f}));

    g_.closeSet = named("closeSet_g", holder_->add<Group>());
    ui_readAgain = image(g_.closeSet, "ui_readAgain", "ui_readagain", {1048, 72, 61, 70});
    ui_goToBookShel = image(g_.closeSet, "ui_goToBookShel", "ui_gotobookshel", {1120, 72, 61, 70});

    g_.lanPanel = named("lanPanel_g", holder_->add<Group>());
    image(g_.lanPanel, "ui_lan_back", "ui_lan_back", {646, 330, 435, 449});
    const struct {
        Language language;
        float width;
        float x;
        float voiceX;
    } rows[] = {{Language::en, 66, 583, 584}, {Language::ko, 67, 680, 679}, {Language::ch, 68, 778, 778}};
    // Six buttons, the text row at y 366 and the voice row at 442. Each entry keeps its language
    // and row, which is all that tapping, tinting and fading need to find the right one.
    for (const bool text : {true, false})
        for (const auto& row : rows) {
            const auto key = fmt::format("ui_{}_{}", text ? 't' : 'v', textData::code(row.language));
            languageButtons_.push_back(
                {image(g_.lanPanel, key, key, {text ? row.x : row.voiceX, text ? 366.f : 442.f, row.width, 46}),
                 row.language, text});
        }
    ui_ok = image(g_.lanPanel, "ui_ok", "ui_ok", {606, 596, 55, 54});
    ui_cancel = image(g_.lanPanel, "ui_cancel", "ui_cancel", {685, 596, 55, 55});

    g_.infoAndClose = named("infoAndClose_g", holder_->add<Group>());
    ui_info = image(g_.infoAndClose, "ui_info", "ui_info", {70, 700, 79, 91});
    ui_close = image(g_.infoAndClose, "ui_close", "ui_close", {1209, 71, 79, 91});
}

// A blocked Chinese is faint from the start, and not only once the panel has been closed.
void UiCont_backUp::lan_avail() {
    // A language the options do not offer is hidden outright, in both rows, while a blocked
    // Chinese that is offered stays in view and is faded.
    for (const auto& button : languageButtons_)
        button.image->isVisible = std::ranges::find(options_.lan_avail, button.language) != options_.lan_avail.end();
    fadeChinese();
}

// Returning true marks the tap as handled.
void UiCont_backUp::onTap(const Ref<>& object, std::function<void()> act) const {
    object->onTap([act = std::move(act)](const TouchEvent&) {
        act();
        return true;
    });
}

void UiCont_backUp::wire() {
    onTap(ui_close, [this] { close_cont(); });
    onTap(ui_cancel, [this] { close_cont(); });
    onTap(ui_ok, [this] { ok_cont(); });
    onTap(ui_goToBookShel, [this] { go_home(); });
    onTap(ui_readAgain, [this] { go_readAgain(); });
    onTap(ui_info, [this] { show_choose_lanSet(); });
    for (const auto& button : languageButtons_)
        onTap(button.image, [this, language = button.language, text = button.text] {
            // The language and row are captured by value, because the loop's reference is gone by
            // the time a tap arrives. A tap changes just the pending pair; the settings stay as
            // they are until OK.
            text ? lanSet_.text_on(language) : lanSet_.voice_on(language);
            choose_lanSet_reset();
        });
    onTap(ui_record_recor, [this] { record(&RecordPanel::record_start, "record_start"); });
    onTap(ui_record_stop, [this] { record(&RecordPanel::record_stop, "record_stop"); });
    onTap(ui_record_play, [this] { record(&RecordPanel::record_play, "record_play"); });
    onTap(ui_record_pause, [this] { record(&RecordPanel::record_pause, "record_pause"); });
    onTap(ui_record_close, [this] { record_close(); });
    readStyleTouch(ui_read_by, [this] { read(ReadStyle::by); });
    readStyleTouch(ui_read_to, [this] { read(ReadStyle::to); });
    readStyleTouch(ui_read_auto, [this] { read(ReadStyle::automatic); });
    // The backdrop lets touches through, but closes the page to them.
    pop_back->onTouch([this](const TouchEvent&) {
        context_.log("blankFunc");
        // hide_closeSet opens the page to touches again.
        context_.book.touchAvail = false;
        return false;
    });
    // Paints the record buttons for the recorder's first state, before any operation has run.
    record_check_status();
}

// The reading styles neither shrink nor click: they sink a little while held, and choose wherever they are let go.
void UiCont_backUp::readStyleTouch(const Ref<>& button, std::function<void()> act) {
    button->onTouch([this, button, act = std::move(act)](const TouchEvent& event) {
        auto& touches = button->display().touches();
        // The resting place comes from TBT and not from the button's current position, so repeated
        // presses cannot make it drift. A button resting at {1070, 453} is held at {1075, 458}.
        const Point rest = context_.TBT.first(button);
        if (event.phase == TouchPhase::began) {
            button->moveTo(rest + pressedShift);
            // The focus brings the release back to this button wherever the finger lifts, and the
            // test below uses it to ignore a release whose press did not begin here.
            touches.setFocus(button);
        } else if (event.isRelease() && touches.focus() == button) {
            button->moveTo(rest);
            // The choice waits 300 ms, so the button is seen back in place before the page turns.
            startReadingID = context_.engine.scheduler.after(300ms, act);
            touches.clearFocus();
        }
        return true;
    });
}

// With a pageGap of 2 the main page is 5: page 5 shows the reading styles and info, page 6 shows
// info and the record panel, and page 4 shows neither info nor the panel. The order matters, since
// ui_prepare hides the record panel before it is decided here, and the automatic style overrides
// both results at the end.
void UiCont_backUp::prepare() {
    const int main = context_.book.pageGap + 3;
    const int page = context_.book.curPage;
    ui_prepare(page, main);
    g_.record->isVisible = page > main;
    ui_info->isVisible = page >= main;
    ui_close->isVisible = true;
    if (context_.book.readStyle == ReadStyle::automatic) {
        ui_info->isVisible = false;
        g_.record->isVisible = false;
    }
}

// The main page offers the reading styles; the pages after it read again. Page 1 has neither info nor close.
void UiCont_backUp::ui_prepare(int page, int main) {
    // Hiding the popups and resetting the status belong together; otherwise the next tap on close
    // would try to close something that is no longer open.
    status_ = Status::ready;
    g_.readStyle->isVisible = page == main;
    for (const auto& hidden : {pop_back, Ref<>(g_.closeSet), Ref<>(g_.lanPanel), Ref<>(g_.record)})
        hidden->isVisible = false;
    // This hides the whole group, so on page 1 the close button stays out of sight although
    // prepare sets it visible.
    g_.infoAndClose->isVisible = page != 1;
    ui_readAgain->isVisible = page > main;
}

void UiCont_backUp::control_avail() {
    ui_info->isVisible = true;
    g_.record->isVisible = true;
}

void UiCont_backUp::fadeChinese() {
    for (const auto& button : languageButtons_)
        if (button.language == Language::ch)
            button.image->alpha = options_.block_ch ? 0.1f : 1;
}

// One function both opens and closes: from ready it opens the close set, and from either popup it
// goes back to ready. Cancel and OK rely on the language panel being the open popup.
void UiCont_backUp::close_cont() {
    fadeChinese();
    switch (status_) {
    case Status::ready:
        // Held for as long as a popup is open, and let go half a second after it closes.
        context_.book.menuShow_rock = true;
        show_closeSet();
        break;
    case Status::show_closeSet:
        releaseMenuLock();
        hide_closeSet();
        break;
    case Status::show_choose_lanSet:
        releaseMenuLock();
        hide_choose_lanSet();
        break;
    }
    ui_info->isVisible = true;
    // Automatic reading is left for the cover, last, since the turn may end a bar that lies on the page.
    auto& book = context_.book;
    // With an allPage of 12, page 11 is exempt, and automatic reading goes on there.
    if (book.readStyle == ReadStyle::automatic && book.curPage != book.allPage - 1) {
        context_.log("auto is blocked");
        if (context_.timerStash.pending("autoTurnID")) {
            context_.log("autoTurnID is paused");
            context_.timerStash.pause("autoTurnID");
        }
        // Changed before go_readAgain, whose prepare would otherwise still see the automatic style
        // and hide info and the record panel. That prepare also hides a close set opened just
        // above.
        book.readStyle = ReadStyle::by;
        go_readAgain();
    }
}

void UiCont_backUp::releaseMenuLock() {
    menuShow_rockDelayID = context_.engine.scheduler.after(500ms, [this] { context_.book.menuShow_rock = false; });
}

void UiCont_backUp::show_closeSet() {
    status_ = Status::show_closeSet;
    pop_back->isVisible = true;
    g_.closeSet->isVisible = true;
}

void UiCont_backUp::hide_closeSet() {
    status_ = Status::ready;
    prepare();
    context_.book.touchAvail = true;
}

void UiCont_backUp::hide_choose_lanSet() {
    status_ = Status::ready;
    prepare();
}

void UiCont_backUp::show_choose_lanSet() {
    if (options_.host.ok_cont_with)
        options_.host.ok_cont_with(context_.book.curPage);
    context_.book.menuShow_rock = true;
    // Automatic reading never opens the panel, and the status stays as it was.
    if (context_.book.readStyle == ReadStyle::automatic) {
        context_.log("info blocked for auto reading");
        return;
    }
    status_ = Status::show_choose_lanSet;
    // The pending pair starts from what is saved, so that OK without a tap keeps it.
    lanSet_.open(readBookLanguages(context_.settings));
    choose_lanSet_reset();
    pop_back->isVisible = true;
    g_.lanPanel->isVisible = true;
}

void UiCont_backUp::choose_lanSet_reset() {
    tintLanguages(lanSet_.waitToWrite_textVoice());
}

// Exactly one language per row is lit. For English text with a Korean voice, that is English in
// the upper row and Korean in the lower, and the other four buttons are greyed.
void UiCont_backUp::tintLanguages(BookLanguages white) {
    for (const auto& button : languageButtons_) {
        const bool lit = button.language == (button.text ? white.text : white.voice);
        button.image.as<Image>()->effect = lit ? Effect{} : greyed;
    }
}

// Closing comes first because close_cont brings the info and close buttons back, which would undo
// their hiding in reLoad. The saved pair is still the old one here, since reLoad is what writes
// the new one.
void UiCont_backUp::ok_cont() {
    close_cont();
    const auto saved = readBookLanguages(context_.settings);
    if (lanSet_.ok_cont(saved, context_.book.curPage))
        reLoad();
}

void UiCont_backUp::reLoad() {
    ui_info->isVisible = false;
    ui_close->isVisible = false;
    const auto pending = lanSet_.waitToWrite_textVoice();
    // Both settings are stored before the page is built again, because it is built in the saved
    // languages.
    context_.settings.put(setting::voice, pending.voice);
    context_.settings.put(setting::text, pending.text);
    options_.host.reLoadPage();
}

void UiCont_backUp::go_home() {
    context_.SB.autoPlay_reset_timer();
    // Part of the agreement with the host: allPage is already 1 when the turn home is asked for.
    context_.book.allPage = 1;
    options_.host.autoTurn(AutoTurnWay::home);
}

void UiCont_backUp::go_readAgain() {
    context_.SB.autoPlay_reset_timer();
    prepare();
    // Set ahead of the turn, so that the next forward turn finds it and shows the cover.
    coverBack_page = true;
    // Before the turn, which may end a bar that lies on the page.
    context_.book.readStyle = ReadStyle::by;
    options_.host.autoTurn(AutoTurnWay::back);
}

// The style is stored before the turn, so the next page's prepare already sees it and, for
// automatic reading, keeps info and the record panel hidden.
void UiCont_backUp::read(ReadStyle style) {
    auto& book = context_.book;
    book.readStyle = style;
    if (style == ReadStyle::automatic) {
        book.autoRead_rock = true;
        ui_info->isVisible = false;
    }
    options_.host.autoTurn(AutoTurnWay::next);
}

// Runs one operation of the panel and compares its state before and after, so an operation that
// changes nothing is not logged and starts no slide.
void UiCont_backUp::record(void (RecordPanel::*operation)(), const char* name) {
    const bool raised = panel_.raised();
    const auto before = panel_.state();
    (panel_.*operation)();
    if (panel_.state() != before)
        context_.log("{}", name);
    // The target is absolute, 270 above the resting y when raised and the resting y itself when
    // lowered, so a slide begun in the middle of another still ends in the right place.
    if (panel_.raised() != raised)
        context_.TBT.move(g_.record, {{.t = 500ms,
                                       .y = context_.TBT.first(g_.record).y - (panel_.raised() ? recordGap : 0),
                                       .e = Ease::outExpo}});
    record_check_status();
}

void UiCont_backUp::record_close() {
    record(&RecordPanel::record_close, "record_close");
}

// The panel's look follows its state at once, where a watcher would have painted it at its next tick.
void UiCont_backUp::record_check_status() {
    const auto look = panel_.look();
    emitter_g->isVisible = look.emitter;
    ui_record_close->alpha = look.close;
    ui_record_recor->alpha = look.record;
    ui_record_stop->alpha = look.stop;
    ui_record_play->alpha = look.play;
    ui_record_pause->alpha = look.pause;
}

} // namespace tolvank
