/*
 * Shows the shelves as tabs over scrolling grids of cards and leads from a card to its book.
 * Choosing a tab brings its shelf forward and builds its cards the first time. A tap then passes
 * two gates, no switch pending and hardly any finger travel, before the current book is stored and
 * the page is left. Once a switch is pending, the cards and the language chooser are disabled, so
 * a second tap cannot start another one.
 */
#include "codes/code_1/code_1.h"

#include "engine/display/rect.h"
#include "engine/display/text.h"
#include "textData/file_names.h"
#include "tolvankBase/net/downloadData.h"

namespace app {

namespace {

constexpr float playOffsetX = 83;
constexpr float playOffsetY = 10;
constexpr float playSize = 172.f / 3;
constexpr float tapSlack = 10;

constexpr Frame tab(float x, float y, float width, float height) {
    return {x, y, width, height};
}

} // namespace

// Indexed by the voice language first, then by shelf number minus one; the entries must keep the
// order of both.
const textData::PerLanguage<TabPlaces> ShelfScreen::tab_data{{
    TabPlaces{{tab(198, 201, 204, 120), tab(402, 201, 204, 120), tab(603, 201, 204, 120), tab(806, 201, 204, 120)},
              {tab(198, 204, 120, 34), tab(400, 204, 120, 34), tab(604, 204, 122, 36), tab(806, 204, 148, 34)}},
    TabPlaces{{tab(199, 201, 206, 118), tab(402, 200, 204, 118), tab(603, 200, 204, 118), tab(806, 200, 204, 118)},
              {tab(198, 204, 164, 64), tab(400, 204, 118, 64), tab(604, 204, 132, 64), tab(806, 204, 184, 64)}},
    TabPlaces{{tab(199, 202, 204, 120), tab(402, 201, 204, 120), tab(603, 201, 204, 120), tab(806, 201, 204, 120)},
              {tab(197, 204, 151, 36), tab(401, 204, 124, 62), tab(604, 204, 170, 62), tab(806, 204, 136, 62)}},
    TabPlaces{{tab(199, 202, 204, 120), tab(402, 201, 204, 120), tab(603, 201, 204, 120), tab(806, 201, 204, 120)},
              {tab(198, 204, 132, 38), tab(400, 204, 132, 38), tab(604, 204, 130, 38), tab(806, 204, 164, 38)}},
}};

// With four columns, 9 cards give 9 / 4 = 2 and so minus one card height, while 4 to 7 cards give
// 0. For 3 cards the formula alone would give plus one card height, which the min turns into 0.
float ShelfScreen::lowestGridY(int count, float cardHeight) {
    // A shelf of fewer than four cards does not scroll at all.
    return std::min(0.f, -(cardHeight * static_cast<float>(count / textData::CardLayout::columns) - cardHeight));
}

// The chooser gets callbacks, so it sees switchPending_ as it is at the moment of asking, not as
// it was at construction.
ShelfScreen::ShelfScreen(Page& shown, ShelfItems& items)
    : Screen(shown), chooser_(context, g_ui, LanChoose::onShelf, voice_,
                              {.go_reLoad = [this] { go_reLoad(); }, .enabled = [this] { return !switchPending_; }}),
      home_(named("home", g_ui->add<Image>("imgAdd/main/home.png", Frame{1196, 73, 74, 72}))),
      alert_g(named("alert_g", g_ui->add<Group>())) {
    alert_g->add<Image>("images/p3_good_board.png", ShelfItems::alertFrame);
    named("alert_ment",
          alert_g->add<Text>("준비중입니다...", Point{672, 607},
                             TextStyle{.font = font_family.normal, .size = 25, .align = Align::center}, black));
    prepare_private(items);
}

void ShelfScreen::prepare_private(ShelfItems& items) {
    const auto& places = tab_data[voice_];
    for (int s = 1; s <= textData::shelfCount; ++s) {
        auto& shelf = shalves_[s - 1];
        shelf.number = s;
        shelf.g = named(fmt::format("shalve_{}_g", s), g_items->add<Group>());
        shelf.panel = items.book_tab[s - 1];
        // The panel is put in first so that the tab, the name and the cards added after it lie
        // above it.
        shelf.g->insert(shelf.panel);
        const auto folder = fmt::format("imgAdd/main/shalve/{}/", code(voice_));
        shelf.tab_btn = named(fmt::format("shalve_{}_tab_btn", s),
                              shelf.g->add<Image>(fmt::format("{}tab_btn_{}.png", folder, s), places.btn[s - 1]));
        shelf.btn_name = named(fmt::format("shalve_{}_btn_name", s),
                               shelf.g->add<Image>(fmt::format("{}btn_name_{}.png", folder, s), places.name[s - 1]));
        shelf.cover = named(fmt::format("cards_{}_cover", s), shelf.g->add<Group>());
        shelf.grid = named(fmt::format("cards_{}_g", s), shelf.cover->add<Group>());
        // The mask sits on the cover and not on the grid, so the window stands still while the
        // grid scrolls inside it.
        shelf.cover->setMask(ShelfItems::maskFile, screenCentre);
        // Must be set before choose_shalve below, which builds the chosen shelf's cards and sizes
        // its scroll area from this count.
        shelf.count = static_cast<int>(context.library.shalve_cards.cardsOn(s, voice_).size());
    }
    alert_ready();
    // The clamp keeps a stored number outside the books usable: 0 opens the shelf of book 1, and
    // one past the end opens that of the last book.
    choose_shalve(textData::placeOf(std::clamp(settings.nowReading, 1, textData::bookCount)).shelf);
    for (auto& shelf : shalves_)
        context.buttons.make(shelf.tab_btn, {.touch_act = [this, s = shelf.number] { choose_shalve(s); }});
    context.buttons.make(home_, {.touch_act = [this] { context.back.app_leave_toMain(); }});
    home_->isVisible = context.engine.device.platform != Platform::ios;
}

// Exactly one shelf shows its name, panel and cards, while the others show their tab buttons. The
// chosen number must run from 1 to the shelf count, as it indexes the array without a check.
void ShelfScreen::choose_shalve(int chosen) {
    for (auto& shelf : shalves_) {
        const bool shown = shelf.number == chosen;
        shelf.tab_btn->isVisible = !shown;
        shelf.btn_name->isVisible = shown;
        shelf.panel->isVisible = shown;
        // The grids of the other shelves lie behind the panel: they need not be drawn, nor take touches.
        shelf.cover->isVisible = shown;
    }
    auto& shelf = shalves_[chosen - 1];
    shelf.g->toFront();
    TBT.move(shelf.g, {{.t = 300ms, .y = 5, .e = Ease::outQuad}, {.t = 300ms, .e = Ease::outQuad, .d = 300ms}});
    cards_make(shelf);
}

// Cards are built when their shelf is first chosen. The flag is set in the same step that tests
// it, so choosing the shelf again adds no second set.
void ShelfScreen::cards_make(Shalve& shelf) {
    if (std::exchange(shelf.maden, true)) {
        context.log("thisCard was already maden : {}", shelf.number);
        return;
    }
    // The division rounds down and one row is added: 9 cards in four columns give 3 rows, and 8
    // cards also give 3, which leaves a spare row to drag on.
    const float rows = static_cast<float>(shelf.count / textData::CardLayout::columns + 1);
    const float bottom = 250 + cards_.thisH * rows + 100;
    shelf.scrollBack = named(fmt::format("shalve_{}_card_scrollBack", shelf.number),
                             shelf.grid->add<Rect>(Frame{W / 2, (250 + bottom) / 2, W, bottom - 250}));
    // Unseen but still touchable, this rectangle catches drags between the cards. It is added
    // before them and so lies beneath.
    shelf.scrollBack->isVisible = false;
    shelf.scrollBack->isHitTestable = true;
    // Holding the shelf by reference works because the shelves live in a fixed array of the screen
    // and never move in memory.
    shelf.scrollBack->onTouch([this, &shelf](const TouchEvent& event) { return followItem(event, shelf); });
    for (int position = 1; const auto& title : context.library.shalve_cards.cardsOn(shelf.number, voice_))
        card_make(shelf, position++, title);
}

void ShelfScreen::card_make(Shalve& shelf, int position, const textData::CardTitle& title) {
    const ShelfPlace place{shelf.number, position};
    const int book = textData::bookAt(place);
    const Point centre = cards_.centreOf(position);
    const auto name = fmt::format("shalve_{}_card_{}", shelf.number, position);
    named(name,
          shelf.grid->add<Image>(textData::cardFile(place), Frame{centre.x, centre.y, cards_.thisW, cards_.thisH}));
    const bool single = title.lines.size() == 1;
    for (int line = 0; const auto& words : title.lines) {
        // A single line stands 75 below the centre; two lines stand at 65 and 85. The line counter
        // advances only in the second case, where it is needed.
        const float y = centre.y + (single ? 75.f : 65.f + 20.f * static_cast<float>(line++));
        const auto text =
            named(name + "_title",
                  shelf.grid->add<Text>(
                      words, Point{centre.x, y},
                      TextStyle{.font = font_family.normal, .size = title.fontSize(), .align = Align::center}, white));
        text->setScale(title.sc);
    }
    const auto button = [&](const std::string& kind, float dx, const char* file) {
        return named(name + "_" + kind,
                     shelf.grid->add<Image>(file, Frame{centre.x + dx, centre.y + playOffsetY, playSize, playSize}));
    };
    const auto btnPlay = button("btnPlay", -playOffsetX, "imgAdd/main/playbtn_tale_1.png");
    const auto btnQuiz = button("btnQuiz", playOffsetX, "imgAdd/main/playbtn_quiz_1.png");
    const auto enabled = [this] { return !switchPending_; };
    context.buttons.make(btnPlay, {.touch_act = [this, place](const TouchEvent& event) { go_video(event, place); },
                                   .touchGapAway = true,
                                   .enabled = enabled});
    context.buttons.make(btnQuiz, {.touch_act = [this, place](const TouchEvent& event) { go_quiz(event, place); },
                                   .touchGapAway = true,
                                   .enabled = enabled});
    // A book whose presence file exists keeps its two buttons and is finished here. Otherwise they
    // are hidden, and the invisible area added below takes the tap and starts the download.
    if (context.engine.files.exists({textData::presenceFile(book), Folder::documents}))
        return;
    btnPlay->isVisible = btnQuiz->isVisible = false;
    const auto area = named(name + "_notReadyToRead", shelf.grid->add<Image>("imgAdd/main/notReadyToRead.png",
                                                                             Frame{centre.x, centre.y, 171, 171}));
    // Hidden from view but kept touchable, so that a tap around the card's middle asks for the
    // book while the small mark stays the visible sign.
    area->isVisible = false;
    area->isHitTestable = true;
    context.buttons.make(area, {.touch_act = [this, place](const TouchEvent& event) { go_getData(event, place); },
                                .touchGapAway = true,
                                .enabled = enabled});
    named(name + "_notReadyToReadMark",
          shelf.grid->add<Image>("imgAdd/main/needToDown.png", Frame{centre.x - 103, centre.y - 85, 30, 30}));
}

// The grid trails the finger without limit; once let go, it eases back to the end that it was pulled past.
bool ShelfScreen::followItem(const TouchEvent& event, Shalve& shelf) {
    auto& touches = context.engine.display.touches();
    switch (event.phase) {
    case TouchPhase::began: {
        shelf.holdCheck = true;
        shelf.follow_startY = shelf.grid->y;
        const auto tick = fmt::format("scrolling_{}ID", shelf.number);
        // The tick is started once per shelf and goes on after the release, since it also eases
        // the grid back; the check keeps a later press from starting a second one.
        if (!timerStash.pending(tick))
            timerStash.every(tick, 10ms, [this, &shelf] { scrollTick(shelf); });
        touches.setFocus(shelf.scrollBack, event.id);
        break;
    }
    case TouchPhase::moved:
        // The target is measured from where the grid stood at the press: from -100, a finger 60
        // higher gives -160.
        if (shelf.holdCheck)
            shelf.targetY = shelf.follow_startY + (event.position.y - event.start.y);
        break;
    case TouchPhase::ended:
    case TouchPhase::cancelled:
        shelf.holdCheck = false;
        touches.clearFocus(event.id);
        break;
    }
    return true;
}

void ShelfScreen::scrollTick(Shalve& shelf) const {
    if (!shelf.targetY)
        return;
    auto& y = shelf.grid->y;
    // Half of the remaining distance is covered at each tick: towards 100 from 0, the grid goes to
    // 50, 75, 87.5. The ends are not enforced while the finger holds on.
    y += 0.5f * (*shelf.targetY - y);
    if (shelf.holdCheck)
        return;
    const float lowest = lowestGridY(shelf.count, cards_.thisH);
    // After release, a grid beyond an end gets that end as its new target and eases there over the
    // next ticks. Between the ends, the last finger target stands.
    if (y > 0)
        shelf.targetY = 0;
    else if (y < lowest)
        shelf.targetY = lowest;
}

// Exactly 10 units still count as a tap. The directions are judged apart, so 10 across and 10 down
// pass together.
bool ShelfScreen::check_tapAvail(const TouchEvent& event) {
    const Point travel = event.travel();
    return std::abs(travel.x) <= tapSlack && std::abs(travel.y) <= tapSlack;
}

bool ShelfScreen::takesTaps(const TouchEvent& event) const {
    if (switchPending_)
        return false;
    if (!check_tapAvail(event)) {
        context.log("this is not activated now");
        return false;
    }
    return true;
}

void ShelfScreen::go_video(const TouchEvent& event, ShelfPlace place) {
    leaveFor(event, place, [this] { go_videoIn(context); });
}

void ShelfScreen::go_quiz(const TouchEvent& event, ShelfPlace place) {
    leaveFor(event, place, [this] {
        context.pop.pop_hide();
        context.navigation.backLeadsToMain();
        context.navigation.cleanGo(pageName::quiz);
    });
}

// The order of the tests matters: openBook stores the book and sets the pending flag, so it must
// not run for a tap that takesTaps refuses.
void ShelfScreen::leaveFor(const TouchEvent& event, ShelfPlace place, std::function<void()> switchTo) {
    if (takesTaps(event) && openBook(place))
        overlay_.stage_close(std::move(switchTo));
}

bool ShelfScreen::openBook(ShelfPlace place) {
    context.library.current = {place.shelf, place.position};
    // The check works on the current book, so that is set first. When it fails, switchPending_
    // stays false and the shelf can still be used after the alert.
    if (context.library.current.check_not_ready(context.log)) {
        context.log("this is not ready to go");
        alert_show();
        return false;
    }
    switchPending_ = true;
    context.settings.put(setting::nowReading, context.library.current.book_check());
    return true;
}

void ShelfScreen::go_getData(const TouchEvent& event, ShelfPlace place) {
    if (!takesTaps(event))
        return;
    // Set before the wait of 1300 ms, so that no other card can be tapped meanwhile. The current
    // book and the saved setting change only when the timer fires.
    switchPending_ = true;
    context.dataDownloadEach = textData::bookAt(place);
    timerStash.after("goPageID", 1300ms, [this, place] {
        context.library.current = {place.shelf, place.position};
        context.settings.put(setting::nowReading, context.library.current.book_check());
        go_downloadData(context);
    });
}

void ShelfScreen::go_reLoad() {
    switchPending_ = true;
    context.navigation.reLoadPage = pageName::main;
    overlay_.stage_close([this] { context.navigation.cleanGo(pageName::reLoad); });
}

// The hidden state, 10 lower and fully transparent, equals the end of alert_show's last step, so a
// repeated alert starts from the same place.
void ShelfScreen::alert_ready() {
    TBT.ready(alert_g);
    alert_g->y = 10;
    alert_g->alpha = 0;
}

void ShelfScreen::alert_show() {
    // Each delay is the sum of the durations before it: 500, then 500 + 1000 = 1500. Lengthening a
    // step means moving the later delays too.
    TBT.move(alert_g, {{.t = 500ms, .e = Ease::outQuad},
                       {.t = 1000ms, .d = 500ms},
                       {.t = 500ms, .y = 10, .a = 0, .e = Ease::inBack, .d = 1500ms}});
}

} // namespace app
