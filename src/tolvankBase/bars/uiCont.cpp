/*
 * Builds the book's control bar with its badge, reading-style choices, pickers and recorder slots,
 * and turns touches into page changes, prompts and moves of the bar. The host sets `curPage` and
 * calls `prepare` for each page shown; choices and buttons answer through `leadTo` or `goToHome`,
 * which end in the host's `cleanGo`. `upDown_` holds whether the bar is meant to show and
 * `showHide_` whether the recorder strip replaces the pickers, while the position comes from
 * dragging. Labels depend on style, page and text language, so `writeLabels` has to run again
 * after a change to one of them.
 */
#include "tolvankBase/bars/uiCont.h"

#include "engine/display/display.h"
#include "engine/display/image.h"
#include "engine/display/line.h"
#include "engine/display/text.h"
#include "tolvankBase/bars/ask.h"
#include "tolvankBase/services/shared_context.h"
#include "tolvankBase/services/transitionBox_moveDatas.h"

#include <fmt/format.h>

namespace tolvank {

namespace {

constexpr Color cream = Color::hex(0xfff6e2);
constexpr Color nameInk{0.2f, 0.2f, 0.2f};
constexpr Color namePaper{1, 0.97f, 0.9f, 0.85f};
constexpr float namePlateHeight = 48, namePadding = 14, nameGap = 6;
/// How far a pressed icon grows.
constexpr float iconBounce = 1.1f;
constexpr float badgeScale = 0.8f;
constexpr float barHeight = 93;
/// A badge press that travels less than this, up or down, is a tap.
constexpr float badgeTapReach = 5;

/// The names of the reading styles, by style and text language.
std::string_view readStyle_names(ReadStyle style, Language text) {
    constexpr std::array<std::array<std::string_view, 3>, 3> names{{
        {"Read by myself", "내가 읽기", "我来读"},
        {"Read to me", "읽어 주기", "读给我"},
        {"Auto play", "자동 재생", "自动播放"},
    }};
    // Rows follow by, to, automatic and columns English, Korean, Chinese. A language other than
    // `ko` or `ch` falls back to column 0, the English names.
    const std::size_t row = style == ReadStyle::to ? 1 : style == ReadStyle::automatic ? 2 : 0;
    const std::size_t column = text == Language::ko ? 1 : text == Language::ch ? 2 : 0;
    return names[row][column];
}

/// The words around the page count: "第 / 12 5 页" in Chinese, " / 12 5 page" in English.
std::string pageLabelText(Language text, int count, int page) {
    const std::string_view before = text == Language::ch ? "第" : "";
    const std::string_view after = text == Language::ko ? "페이지" : text == Language::ch ? "页" : "page";
    return fmt::format("{} / {} {} {}", before, count, page, after);
}

/// The frontmost part under the point that shows, at any depth below the group.
Ref<> partAt(const Group& group, Point point) {
    const auto members = group.members();
    // Later members are drawn in front, hence the walk from the back of the list. A hidden or
    // transparent group is skipped with its whole content, so faded-out recorder slots do not
    // catch a press meant for the pickers. A group is never the result itself; when nothing is
    // hit, the reference is empty.
    for (auto member = members.rbegin(); member != members.rend(); ++member) {
        const Ref<>& part = *member;
        if (!part || !part->isVisible || part->alpha <= 0)
            continue;
        if (const auto inner = part.as<Group>()) {
            if (auto found = partAt(*inner, point))
                return found;
        } else if (part->contentBounds().contains(point)) {
            return part;
        }
    }
    return {};
}

} // namespace

UiCont::UiCont(SharedContext& context, const Ref<Group>& holder, Options options)
    : context_(context), TBT(context.TBT), options_(std::move(options)), holder_(holder) {
    auto& host = options_.host;
    if (!host.cleanGo)
        host.cleanGo = [&navigation = context_.navigation](int page) { navigation.cleanGo(page); };
    // It looks up `cleanGo` and `curPage` when called, so it reloads the page showing then and not
    // the one at construction.
    if (!host.reLoadPage)
        host.reLoadPage = [this] { options_.host.cleanGo(context_.book.curPage); };

    // The parts must exist before `attachTouches` hangs listeners on them.
    makeItems();
    attachTouches();
    context_.book.ui.close_cont = [this] { close_cont(); };
    context_.book.ui.btn_rec_cont = [this] { btn_rec_cont(); };
    context_.book.ui.recorderStripShows = false;
    if (context_.pop.showing())
        context_.pop.pop_hide();
}

UiCont::~UiCont() {
    // Its parts go with it, since their listeners would find it gone.
    for (const auto& group :
         {group_bar_, btn_code_g_, readStyle_g[0].group, readStyle_g[1].group, readStyle_g[2].group})
        if (group)
            group->removeSelf();
    auto& ui = context_.book.ui;
    ui.close_cont = nullptr;
    ui.btn_rec_cont = nullptr;
    ui.recorderStripShows = false;
}

void UiCont::makeItems() {
    const Language text = textLanguage();
    // The overload with a language is used on the way from here, because the one without also
    // writes the badge labels, which `makeBadge` has yet to create.
    makeReadStyles(text);

    group_bar_ = named("group_bar", holder_->add<Group>());
    base_g = named("base_g", group_bar_->add<Group>());
    const auto image = [](const Ref<Group>& into, std::string name, Frame frame) {
        return Ref<>(named(name, into->add<Image>(File{fmt::format("imgAdd/mainUI/{}.png", name)}, frame)));
    };
    image(base_g, "bar", {640, 753, 1280, barHeight});
    btn_exit = image(base_g, "btn_exit", {1237, 766, 39, 40});
    btn_list = image(base_g, "btn_list", {1182, 765, 36, 39});
    btn_init = image(base_g, "btn_init", {1126, 765, 39, 39});
    // Added before the record button so that it glows behind it; `btn_rec_cont` shows it while the
    // strip is open.
    btn_effect_3 =
        named("btn_effect_3", base_g->add<Image>(File{"imgAdd/mainUI/btn_effect.png"}, Frame{760, 753, 89, 86}));
    btn_rec = image(base_g, "btn_rec", {760, 754, 81, 81});
    btn_effect_3->isVisible = false;

    voiceAndText_g = named("voiceAndText_g", group_bar_->add<Group>());
    const auto needs = [this] {
        return Picker::Needs{.scheduler = context_.engine.scheduler,
                             .TBT = TBT,
                             .settings = context_.settings,
                             .curPage = [this] { return context_.book.curPage; },
                             .reLoadPage = [this] { options_.host.reLoadPage(); },
                             .chosen = [this] { readStyle_checkLan(); }};
    };
    const auto saved = context_.settings.read(pictureBookIdentity);
    voice_ = std::make_unique<Picker>(needs(), *voiceAndText_g, Picker::voice, saved.voice);
    text_ = std::make_unique<Picker>(needs(), *voiceAndText_g, Picker::text, saved.text);

    slots_g = named("recin_g", group_bar_->add<Group>());
    recorderBox_ =
        std::make_unique<RecorderBox>(RecorderBox::Needs{context_.engine, context_.settings, context_.recordings,
                                                         context_.book, TBT, context_.pop, context_.back},
                                      *slots_g);

    // Has to come before the loops and `writeLabels` below, which use the badge group and its
    // labels.
    makeBadge();
    for (const auto& part : base_g->members())
        TBT.ready(part);
    for (const auto& group : {group_bar_, btn_code_g_, base_g, voiceAndText_g})
        TBT.ready(group);
    // The bar is made transparent after `ready` has seen it opaque. `bar_up` names no alpha of its
    // own, unlike `bar_down`, which asks for 0.
    group_bar_->alpha = 0;
    writeLabels();
}

void UiCont::makeBadge() {
    btn_code_g_ = named("btn_code_g", holder_->add<Group>());
    btn_code = named("btn_code", btn_code_g_->add<Image>(File{"imgAdd/mainUI/btn_code.png"}, Frame{53, 753, 108, 105}));
    btn_code->setScale(badgeScale);
    TBT.ready(btn_code);
    const TextStyle label{.font = fontChoose, .size = 15, .align = Align::left, .width = 300};
    modeLabel = named("modeLabel", btn_code_g_->add<Text>("", Point{261, 770.5f}, label, cream));
    badgeLine = named("badgeLine", btn_code_g_->add<Line>(Line::Stroke{{{103, 753}, {253, 753}}, 1.5f, cream}));
    pageLabel = named("pageLabel", btn_code_g_->add<Text>("", Point{261, 735.5f}, label, cream));
    for (const auto& part : {Ref<>(modeLabel), badgeLine, Ref<>(pageLabel)})
        part->alpha = 0;
}

void UiCont::makeReadStyles(Language text) {
    constexpr std::array<Frame, 3> icons{{{903, 350, 125, 116}, {941, 486, 107, 118}, {903, 621, 107, 135}}};
    for (std::size_t k = 0; k < readStyle_g.size(); ++k) {
        auto& choice = readStyle_g[k];
        choice.group = named(fmt::format("readStyle_g_{}", k + 1), holder_->add<Group>());
        choice.icon =
            named(fmt::format("readStyle_{}", k + 1),
                  choice.group->add<Image>(File{fmt::format("imgAdd/mainUI/readStyle_{}.png", k + 1)}, icons[k]));
        choice.plate = named(fmt::format("readStyle_plate_{}", k + 1),
                             choice.group->add<Rect>(Frame{0, 0, 1, namePlateHeight}, namePaper, namePlateHeight / 2));
        choice.name = named(fmt::format("readStyle_name_{}", k + 1),
                            choice.group->add<Text>("", Point{}, TextStyle{.font = fontChoose, .size = 30}, nameInk));
        // With the anchor at the left edge, the name grows to the right, and `readStyle_checkLan`
        // can place it by its start.
        choice.name->anchorX = 0;
        TBT.ready(choice.icon);
        TBT.ready(choice.group);
        choice.group->alpha = 0;
    }
    readStyle_checkLan(text);
}

void UiCont::readStyle_checkLan() {
    readStyle_checkLan(textLanguage());
    writeLabels();
}

void UiCont::readStyle_checkLan(Language text) {
    constexpr std::array styles{ReadStyle::by, ReadStyle::to, ReadStyle::automatic};
    for (std::size_t k = 0; k < readStyle_g.size(); ++k) {
        const auto& choice = readStyle_g[k];
        choice.name->text = std::string(readStyle_names(styles[k], text));
        // Clear of the icon's right edge even while it bounces under a finger, in every language's width.
        const float left = choice.icon->x + choice.icon->size().width / 2 * iconBounce + nameGap;
        // For the first icon, at x 903 and 125 wide, `left` is 903 + 62.5 * 1.1 + 6 = 977.75 and
        // the name starts at 991.75. A name 100 wide then gets a plate of 128 centred at 1041.75.
        // The text is set first because its width decides the plate's.
        choice.name->moveTo({left + namePadding, choice.icon->y});
        const float width = choice.name->size().width + 2 * namePadding;
        choice.plate->width = width;
        choice.plate->moveTo({left + width / 2, choice.icon->y});
    }
}

void UiCont::writeLabels() {
    const auto& book = context_.book;
    const Language text = textLanguage();
    // Read from the book, so a new `readStyle` or `curPage` must be stored before this runs. The
    // count leaves out the gap pages: `allPage` 20 with `pageGap` 3 gives 17.
    modeLabel->text = std::string(readStyle_names(book.readStyle, text));
    pageLabel->text = pageLabelText(text, book.allPage - book.pageGap, book.curPage);
}

Language UiCont::textLanguage() {
    return bookLanguage(context_.settings.read(pictureBookIdentity).text);
}

// The groups stand at the origin with their parts elsewhere: a release counts within 400 of the part pressed. They
// do not shrink, since they would shrink towards the screen's corner; a pressed button of the bar bobs instead.
void UiCont::makeGroupButton(const Ref<Group>& group, Button button) {
    // Shared by the two callbacks below: `touch_began` stores the part that was hit, and
    // `reachFrom` later measures from its centre, or from the origin when the press hit no part.
    auto pressed = std::make_shared<Ref<>>();
    // The caller's own `touch_began` is moved into the wrapper before the wrapper takes its place,
    // and it runs last, after the bob has started.
    button.touch_began = [this, group, pressed, began = std::move(button.touch_began)](const TouchEvent& event) {
        *pressed = partAt(*group, event.position);
        for (const auto& pressable : {btn_exit, btn_list, btn_init, btn_rec})
            if (*pressed == pressable)
                TBT.move(pressable,
                         {{.t = 100ms, .xs = 0.9f, .ys = 0.9f, .e = Ease::outExpo}, {.e = Ease::outQuint, .d = 100ms}});
        began(event);
    };
    button.reachFrom = [pressed] { return *pressed ? (*pressed)->contentBounds().centre() : Point{}; };
    button.uiTouchAway = true;
    context_.buttons.make(group, std::move(button));
}

void UiCont::attachTouches() {
    const auto onTap = [](const Ref<>& object, std::function<void()> act) {
        object->onTap([act = std::move(act)](const TouchEvent&) {
            act();
            return true;
        });
    };
    onTap(btn_exit, [this] { exit(); });
    onTap(btn_list, [this] { goToHome(); });
    onTap(btn_init, [this] { goToReadAgain(); });
    onTap(btn_rec, [this] { btn_rec_cont(); });

    makeGroupButton(group_bar_, {.touch_act = [this] { group_bar_act(); },
                                 .touch_began = [this] { group_bar_began(); },
                                 .touch_move = [this](const TouchEvent& event) { group_bar_move(event); }});
    makeGroupButton(btn_code_g_, {.touch_act = [this](const TouchEvent& event) { bar_cont(event); },
                                  .touch_began = [this] { group_bar_began(); },
                                  .touch_move = [this](const TouchEvent& event) { group_bar_move(event); }});
    // The order must match the icons and names made in `makeReadStyles` and `readStyle_checkLan`,
    // since index k links them.
    constexpr std::array styles{ReadStyle::by, ReadStyle::to, ReadStyle::automatic};
    for (std::size_t k = 0; k < readStyle_g.size(); ++k) {
        const auto& choice = readStyle_g[k];
        makeGroupButton(choice.group,
                        {.touch_act =
                             [this, style = styles[k]] {
                                 const auto& pages = options_.pages;
                                 readStyle_act(style, style == ReadStyle::automatic ? pages.pagesStartToAuto
                                                                                    : pages.pagesStartToRead);
                             },
                         .touch_began = [this, icon = choice.icon] { TBT.move(icon, moveData::touched); }});
    }
}

void UiCont::prepare(int pagesCurrent) {
    btn_init->isVisible = pagesCurrent >= 4;
    btn_list->isVisible = true;
    pagesCurrent == 3 ? readStyle_show() : readStyle_hide();
    writeLabels();
    // Calling `bar_up` on a bar that already shows refreshes the badge labels, which are left out
    // while `curPage` is 1.
    if (upDown_ == UpDown::up)
        bar_up();
}

void UiCont::readStyle_show() {
    // The choices appear one after another, with delays of 0, 200 and 400 ms, so the last has
    // arrived after 600 ms.
    for (Milliseconds delay = 0ms; const auto& choice : readStyle_g) {
        TBT.move(choice.group, {{.t = 200ms, .e = Ease::outQuad, .d = delay}});
        delay += 200ms;
    }
}

void UiCont::readStyle_hide() {
    // The target is counted from `TBT.first` and not from the present x, so hiding again on each
    // further page does not push the choices another 10 to the left.
    for (const auto& choice : readStyle_g)
        TBT.move(choice.group, {{.t = 200ms, .x = TBT.first(choice.group).x - 10, .a = 0, .e = Ease::outQuad}});
}

void UiCont::readStyle_act(ReadStyle style, int page) {
    auto& book = context_.book;
    book.readStyle = style;
    if (style == ReadStyle::automatic) {
        // The strip has to close before its button is hidden, or no button would be left to close
        // it. Closing also fades the pickers back in, so they are opaque when `stopReading` makes
        // them visible again.
        if (showHide_)
            btn_rec_cont(); // The strip goes with its button.
        book.autoRead_rock = true;
        voiceAndText_g->isVisible = false;
        btn_rec->isVisible = false;
        if (upDown_ == UpDown::down)
            bar_up();
    }
    leadTo(page);
}

void UiCont::leadTo(int page) {
    // With `addGap` 0, any page from 1 on is remembered; a page within the gap leaves the earlier
    // value alone. `cleanGo` comes last, so the host finds style, `jumpPageAdd` and labels already
    // set.
    if (page > options_.pages.addGap)
        jumpPageAdd = page;
    writeLabels();
    options_.host.cleanGo(page);
}

void UiCont::bar_up() {
    const bool labelled = context_.book.curPage != 1;
    for (const auto& part : {Ref<>(modeLabel), badgeLine, Ref<>(pageLabel)})
        part->alpha = labelled ? 1 : 0;
    // The present y is passed as the target, so the bar fades in where it was dragged or docked.
    // `upDown_` changes at once, ahead of the 200 ms fade, and `barAlpha` follows it.
    TBT.move(group_bar_, {{.t = 200ms, .y = group_bar_->y, .e = Ease::outQuad}});
    upDown_ = UpDown::up;
}

void UiCont::bar_down() {
    for (const auto& part : {Ref<>(modeLabel), badgeLine, Ref<>(pageLabel)})
        part->alpha = 0;
    TBT.move(group_bar_, {{.t = 200ms, .y = group_bar_->y, .a = 0, .e = Ease::outQuad}});
    upDown_ = UpDown::down;
}

void UiCont::group_bar_began() {
    // A press stops a fade where it is; the bar settles on the look it was fading to.
    group_bar_->alpha = barAlpha();
    pressedBarY_ = group_bar_->y;
    pressedBadgeY_ = btn_code_g_->y;
}

void UiCont::group_bar_move(const TouchEvent& event) {
    // The travel is added to the positions stored at the press, not to the current ones, so
    // repeated move events do not add up. Bar and badge shift by the same amount and stay
    // together.
    const float travel = event.travel().y;
    group_bar_->y = pressedBarY_ + travel;
    btn_code_g_->y = pressedBadgeY_ + travel;
}

void UiCont::bar_cont(const TouchEvent& event) {
    TBT.ready(group_bar_);
    // A travel of 3 up or down toggles the bar, while 5 or more counts as a drag and leaves its
    // visibility alone.
    if (std::abs(event.travel().y) < badgeTapReach) {
        TBT.move(btn_code, {{.t = 100ms, .xs = 0.88f, .ys = 0.88f, .e = Ease::outQuad},
                            {.t = 100ms, .xs = badgeScale, .ys = badgeScale, .e = Ease::outQuad, .d = 100ms}});
        upDown_ == UpDown::down ? bar_up() : bar_down();
    }
    // Runs after a tap too, since even a small travel has moved the bar: tapped at rest with 3
    // downward, it stands at y 3 and is sent back to 0.
    group_bar_act();
}

void UiCont::group_bar_act() {
    // Y grows downward. Below rest the bar returns to 0, and above -707 it returns to -702; in
    // between, at -400 for example, it stays where it was let go.
    if (group_bar_->y > restY)
        dockBoth(restY);
    else if (group_bar_->y < dockedY - 5)
        dockBoth(dockedY);
}

void UiCont::dockBoth(float y) {
    // The alpha is given along with the place, so docking right after a toggle ends at the same
    // look as the fade that `bar_up` or `bar_down` has just started.
    TBT.move(group_bar_, {{.t = 200ms, .y = y, .a = barAlpha(), .e = Ease::outQuad}});
    TBT.move(btn_code_g_, {{.t = 200ms, .y = y, .e = Ease::outQuad}});
}

// Undoes what choosing automatic reading set: the flag, the style and the hidden pickers and
// record button. It stops running sounds and recorder playback as well. The labels still show the
// old style afterwards, so both callers write them before going to their page.
void UiCont::stopReading() {
    auto& book = context_.book;
    context_.SB.autoPlay_part_anotherSound_stop();
    book.autoRead_rock = false;
    book.readStyle = ReadStyle::by;
    voiceAndText_g->isVisible = true;
    btn_rec->isVisible = true;
    context_.SB.autoPlay_reset_timer();
    context_.recordings.rec_play_reset();
    context_.SB.autoPlayBox_order = 1;
}

void UiCont::goToReadAgain() {
    stopReading();
    leadTo(options_.pages.pagesGotoReadAgain);
}

void UiCont::goToHome() {
    stopReading();
    towardHome = true;
    // A remembered jump is turned into `haveAddGap` and then cleared: with `addGap` 0 and
    // `jumpPageAdd` 7, the host finds true and 0. The bar sets `haveAddGap` and `towardHome` but
    // does not clear them.
    if (jumpPageAdd > options_.pages.addGap) {
        haveAddGap = true;
        jumpPageAdd = 0;
    }
    writeLabels();
    options_.host.cleanGo(1);
}

void UiCont::close_cont() {
    ask(context_.pop, context_.back, Message::alert_lastPage, [this] { goToReadAgain(); });
}

void UiCont::exit() {
    // Chosen and copied before `ask`, because the prompt takes over the Back action. If neither
    // source holds a function, OK does nothing further.
    auto leave = options_.host.leave ? options_.host.leave : context_.back.onKeyEvent_act;
    ask(context_.pop, context_.back, Message::alert_exit, [leave = std::move(leave)] {
        if (leave)
            leave();
    });
}

void UiCont::btn_rec_cont() {
    // Playback stops on opening and on closing alike, while a running recording goes on and is
    // left alone by the next `load`.
    recorderBox_->stopPlayback();
    showHide_ = !showHide_;
    context_.book.ui.recorderStripShows = showHide_;
    btn_effect_3->isVisible = showHide_;
    TBT.move(voiceAndText_g, {{.t = 200ms, .a = showHide_ ? 0.f : 1.f, .e = Ease::outQuad}});
    // The slots take the page's state before they fade in, so the previous page's flags do not
    // show. Closing needs no load, since the slots are on their way out.
    if (showHide_)
        recorderBox_->load();
    recorderBox_->fade(showHide_);
}

} // namespace tolvank
