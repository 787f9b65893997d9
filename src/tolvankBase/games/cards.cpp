/*
 * Turns touches on a card into bends, shown pictures and tween streams. `init` deals and resets;
 * `move` then gives a card its own Game and tween table, and its touches run through `takes`,
 * `began`, `moved` and `ended`. The games share one CardList and the page's state, which is how a
 * release on one card can close the others. A second shown picture hooks `pairCheck` into the
 * return tween, and the reset that this starts opens the cards again. `swipe` reuses the press and
 * bend steps for a card without the game.
 */
#include "tolvankBase/games/cards.h"

#include "tolvankBase/figures/spriteGet.h"
#include "tolvankBase/games/corners.h"
#include "tolvankBase/games/counter.h"
#include "tolvankBase/games/gallerys.h"
#include "tolvankBase/motion/touch_force.h"
#include "tolvankBase/services/shared_context.h"

#include <algorithm>

namespace tolvank::cards {

namespace {

constexpr Identity gameIdentity{"project", "kestrovan"};

// The bend that a drag of 100 along each direction gives, and so the reset bends.
constexpr CornerFactors fromLeft{30, -10, 30, 10, -30, -10, -30, 10};
constexpr CornerFactors fromRight{-30, -10, -30, 10, 30, -10, 30, 10};
constexpr CornerFactors fromBottom{-10, -30, 10, 30, -10, 30, 10, -30};
constexpr CornerFactors fromTop{-10, 30, 10, -30, -10, -30, 10, 30};

Card& fields(const Ref<Sprite>& card) {
    return card->attach<Card>();
}

// Picture 0 is the back, so 5 plays "card_5" and 0 plays "card_0". The qualifier is needed because
// `cards::move` hides the sprite function inside this namespace.
void show(const Ref<Sprite>& card, int picture) {
    tolvank::move(card, "card_" + std::to_string(picture));
}

/// Shown, and not under a finger that is about to show it.
bool holdsPicture(const CardList& list, const Ref<Sprite>& card) {
    // `moved` fills `haveCard` before the release, so the held card is left out until `ended`
    // clears `held`.
    const Card& each = fields(card);
    return each.haveCard != 0 && list.held != each.num;
}

// Card and direction count from 1 while the array counts from 0: card 2, direction 3 is
// lights[1][2]. Numbers outside 1 to 4, such as a direction of 0 before any swipe, give an empty
// light.
Ref<Shape> lightOf(const CardItems& items, int card, int direction) {
    if (card < 1 || card > 4 || direction < 1 || direction > 4)
        return {};
    return items.lights[static_cast<std::size_t>(card - 1)][static_cast<std::size_t>(direction - 1)].light;
}

void playLight(const CardPage& page, int card, int direction, std::string_view stream) {
    if (const Ref<Shape> light = lightOf(page.items, card, direction))
        page.engine.readyGo(light, page.state.lightAni, stream);
}

// The light's position is in its own parent's frame, so it goes out to content coordinates and
// back into the emitter's parent before use; a missing parent skips that conversion. With no
// emitter or no light nothing starts.
void placeAt(const Ref<Emitter>& emitter, const Ref<Shape>& light) {
    if (!emitter || !light)
        return;
    const Ref<Group> lights = light->parent();
    const Ref<Group> parent = emitter->parent();
    const Point at = lights ? lights->localToContent(light->position()) : light->position();
    emitter->moveTo(parent ? parent->contentToLocal(at) : at);
    emitter->start();
}

/// At a press: the card stops where it is and gets ready to bend, showing its back at the release unless told.
void grab(const Ref<Sprite>& card) {
    Motion& motion = card->attach<Motion>();
    motion.status = Status::away;
    motion.moreXY = true;
    // Clearing `pathWay` lets the release tell a tap from a swipe: until `bend` chooses a way,
    // `along` measures 0.
    motion.pathWay = PathWay::none;
    motion.targetsFromLeft = fromLeft, motion.targetsFromRight = fromRight;
    motion.targetsFromBottom = fromBottom, motion.targetsFromTop = fromTop;
    fields(card).cardShow = 0;
}

/// At a move: only the corners follow the finger. The way is chosen at the second move, and its direction returned.
std::optional<Direction> bend(FlashAniAutoTarget& engine, const Ref<Sprite>& card, const TouchEvent& event) {
    Motion& motion = card->attach<Motion>();
    motion.block = {true, true, true, true, true, true};
    motion.status = Status::force;
    // Travel counts from the press, not from the last move, so the bend also eases when the finger
    // comes back; 50 to the right gives a spring of 0.5.
    const Point travel = fingerIn(event) - fingerIn(event, event.start);
    motion.pathSpringX = travel.x / 100;
    motion.pathSpringY = travel.y / 100;
    std::optional<Direction> chosen;
    if (card->attach<ForceTouch>().buttonCheck == 2) {
        // Later moves keep the way chosen here. A travel of (-40, 25) picks wayX and left, number
        // 2; an exact diagonal goes to wayY, since the comparison is strict.
        const bool acrossX = std::abs(motion.pathSpringX) > std::abs(motion.pathSpringY);
        motion.pathWay = acrossX ? PathWay::wayX : PathWay::wayY;
        chosen = acrossX ? (motion.pathSpringX > 0 ? Direction::right : Direction::left)
                         : (motion.pathSpringY > 0 ? Direction::down : Direction::up);
        fields(card).resetStyle = static_cast<int>(*chosen);
    }
    engine.forceCont(card, {.x = event.position.x, .y = event.position.y}, {.delay = 30ms, .speed = 0.1f});
    return chosen;
}

/// Digits, lights, the list's counts: the shared state of one game on one page.
class Game {
public:
    // The page record is copied but the list is held by reference, so the list must outlive the
    // game and its tween hooks.
    Game(const CardPage& page, SoundCallback sounds, CardList& list)
        : page_(page), sounds_(std::move(sounds)), list_(list) {}

    SharedAniData table();
    void began(const Ref<Sprite>& card, const TouchEvent& event);
    void moved(const Ref<Sprite>& card, const TouchEvent& event, const GameCardHooks& hooks);
    void ended(const Ref<Sprite>& card, const TouchEvent& event, const GameCardHooks& hooks);
    bool takes(const Ref<Sprite>& card) const;

private:
    void sound(CardSound effect, Milliseconds delay = 0ms) const {
        if (sounds_)
            sounds_(effect, delay);
    }
    void pairCheck(const Ref<Sprite>& released);
    void resetStart();
    void resetEnd();
    void gameRecord();
    void showRecord();

    CardPage page_;
    SoundCallback sounds_;
    CardList& list_;
};

// Steps count from 1: 1 and 2 are the return, 3 to 10 the four reset pairs, 11 to 14 the single
// ready steps. Direction 3 has k = 2, so reset_3 runs steps 7 and 8. The stream numbers and the
// order of the pushes below must agree, and a step inserted early would also shift the step number
// that `pairCheck` computes.
SharedAniData Game::table() {
    auto table = std::make_shared<AniData>();
    table->aniStream = {{.name = "back", .first = 1, .last = 2}};
    const char* resets[] = {"reset_1", "reset_2", "reset_3", "reset_4"};
    const char* readies[] = {"ready_1", "ready_2", "ready_3", "ready_4"};
    for (int k = 0; k < 4; ++k)
        table->aniStream.push_back({.name = resets[k], .first = 2 * k + 3, .last = 2 * k + 4});
    for (int k = 0; k < 4; ++k)
        table->aniStream.push_back({.name = readies[k], .first = 11 + k, .last = 11 + k});
    CardList* list = &list_;
    table->steps.push_back({.e = EaseCode::oba,
                            .t = 300ms,
                            .ons = [list] { list->moving = true; },
                            .one = [list] { list->moving = false; }});
    table->steps.push_back({.e = EaseCode::oba, .t = 300ms});
    // A swipe left or up springs by a negative amount, which turns its factors about.
    for (const auto& [bend, sign] : {std::pair{fromLeft, 1.f}, {fromRight, -1.f}, {fromTop, 1.f}, {fromBottom, -1.f}}) {
        // The pairs must come in direction order, right, left, down, up, since `resetStyle` picks
        // them by number. fromRight begins with -30, -10 and is turned by -1 into 30, 10.
        table->steps.push_back({.e = EaseCode::oq,
                                .t = 500ms,
                                .corners = corners(sign * bend[0], sign * bend[1], sign * bend[2], sign * bend[3],
                                                   sign * bend[4], sign * bend[5], sign * bend[6], sign * bend[7])});
        table->steps.push_back({.e = EaseCode::ob, .t = 500ms});
    }
    const Quad away = corners(0, -20, 0, 20, 0, -20, 0, 20);
    for (const float x : {-500.f, 500.f, -500.f, 500.f})
        table->steps.push_back({.e = EaseCode::iba, .t = 1000ms, .x = x, .a = 0, .corners = away});
    return table;
}

// The eighth pair closes the cards until `init` sets `answerGet` back to 0.
bool Game::takes(const Ref<Sprite>& card) const {
    const Log& log = page_.context.log;
    if (!fields(card).touchAvail || page_.state.answerGet >= 8) {
        log("cannot touch this card now");
        return false;
    }
    if (list_.moving) {
        log("card is moving dont interupt now");
        return false;
    }
    if (list_.heldBy) {
        log("cards : another finger holds card {}", list_.held);
        return false;
    }
    return true;
}

void Game::began(const Ref<Sprite>& card, const TouchEvent& event) {
    Card& each = fields(card);
    // Taking the hold here makes `takes` refuse other touches, and keeps this card out of
    // `holdsPicture` until the release.
    list_.heldBy = event.id;
    list_.held = each.num;
    sound(CardSound::touch);
    grab(card);
}

void Game::moved(const Ref<Sprite>& card, const TouchEvent& event, const GameCardHooks& hooks) {
    ForceTouch& touch = card->attach<ForceTouch>();
    if (list_.heldBy != event.id) {
        --touch.buttonCheck; // Another finger that slides over the card is not its own.
        return;
    }
    if (touch.buttonCheck == 10 && hooks.forceMove_10)
        hooks.forceMove_10(event);
    else if (touch.buttonCheck == 20 && hooks.forceMove_20)
        hooks.forceMove_20(event);
    // `bend` returns a direction only at the second move, so the picture is looked up there and
    // kept for the rest of the drag: down is 3 and reads hideCards[2]. The face itself changes
    // later, in `ended`.
    if (bend(page_.engine, card, event)) {
        Card& each = fields(card);
        each.cardShow = each.haveCard = each.hideCards[static_cast<std::size_t>(each.resetStyle - 1)];
    }
}

/// How far the finger went along the way chosen; 0 before one was.
float along(const Ref<>& card, const TouchEvent& event) {
    // Movement across the chosen way does not count: a travel of (45, 60) on wayX measures 45,
    // short of a gap of 50.
    const Point travel = fingerIn(event) - fingerIn(event, event.start);
    switch (card->attach<Motion>().pathWay) {
    case PathWay::wayX: return std::abs(travel.x);
    case PathWay::wayY: return std::abs(travel.y);
    case PathWay::none: return 0;
    }
    return 0;
}

void Game::ended(const Ref<Sprite>& card, const TouchEvent& event, const GameCardHooks& hooks) {
    if (hooks.forceEnd_add)
        hooks.forceEnd_add(event);
    // A second finger that lifts off the card lets it go short, whatever its own had done.
    const bool ownFinger = list_.heldBy == event.id;
    // The owner test has to come first, because after this reset no finger would match.
    list_.heldBy.reset();
    list_.held = 0;
    Card& each = fields(card);
    // Must be read before `pathWay` is cleared, or the distance would be 0.
    const float distance = ownFinger ? along(card, event) : 0;
    card->attach<Motion>().pathWay = PathWay::none;
    each.touchAvail = false;
    const bool reveals = distance >= each.gapCard;
    if (!reveals) {
        each.cardShow = 0;
        each.haveCard = 0;
        each.touchAvail = true;
        sound(CardSound::cancel);
    }
    show(card, each.cardShow);
    if (reveals) {
        counter::set_right(page_.state, page_.items);
        sound(CardSound::flip);
        const char* flips[] = {"back", "back_2", "back_3"};
        for (std::size_t k = 0; k < 3; ++k)
            page_.engine.readyGo(page_.items.count[k], page_.state.record_right, flips[k]);
        for (int direction = 1; direction <= 4; ++direction)
            playLight(page_, each.num, direction, direction == each.resetStyle ? "now" : "hide");
        // Only a card that shows its picture takes part in the attempt; a cancelled swipe does not.
        const auto shown = std::ranges::count_if(list_.cards, [this](const auto& c) { return holdsPicture(list_, c); });
        // `held` was cleared above, so the card just released is counted. A result of 1 opens an
        // attempt, 2 completes it.
        if (shown == 1) {
            list_.chooseBox_before = each.num;
        } else if (shown == 2) {
            list_.chooseBox_after = each.num;
            // The cards stay closed until `resetEnd` opens them, which keeps a third picture from
            // joining the attempt.
            for (const Ref<Sprite>& other : list_.cards)
                fields(other).touchAvail = false;
            // Hooking step 2 lets the card play its first return step before the pictures are
            // compared. The hook is set before `readyGo` starts the stream.
            page_.engine.changeValue(card, {.aniData = each.table,
                                            .aniName = "back",
                                            .toData = {{.step = 2, .ons = [this, card] { pairCheck(card); }}}});
        }
    }
    page_.engine.readyGo(card, each.table, "back");
}

// Finds a pair by walking the shown cards and remembering the last picture in `chooseBox`. That
// starts at 0, which no shown card holds: pictures 5 and 5 go 0, 5, match, while 5 and 2 go 0, 5,
// no match.
void Game::pairCheck(const Ref<Sprite>& released) {
    const auto shown = std::ranges::count_if(list_.cards, [this](const auto& c) { return holdsPicture(list_, c); });
    if (shown != 2) {
        page_.context.log("act done but dont need to be activated now");
        return;
    }
    const Card& card = fields(released);
    const std::string reset = "reset_" + std::to_string(card.resetStyle);
    // The first step of the released card's reset carries the hooks: direction 3 gives step 7, the
    // first of reset_3.
    page_.engine.changeValue(released, {.aniData = card.table,
                                        .aniName = reset,
                                        .toData = {{.step = 2 * card.resetStyle + 1,
                                                    .ons = [this] { resetStart(); },
                                                    .one = [this] { resetEnd(); }}}});
    bool found = false;
    for (const Ref<Sprite>& each : list_.cards) {
        if (!holdsPicture(list_, each))
            continue;
        Card& visited = fields(each);
        // Each card unbends along its own swipe, though both play from the released card's table.
        page_.engine.readyGo(each, card.table, "reset_" + std::to_string(visited.resetStyle));
        if (list_.chooseBox == visited.haveCard) {
            // One mark per picture lets a pair score once; found again, it leaves `found` false
            // and ends as a miss.
            int& mark = list_.answerMark[static_cast<std::size_t>(visited.haveCard - 1)];
            if (mark == 0) {
                mark = 1;
                found = true;
                // A number outside 1 to 4 becomes direction 0, which `lightOf` answers with an
                // empty light and `placeAt` then ignores.
                const auto lightAt = [this](int num) {
                    const int direction =
                        num >= 1 && num <= 4 ? fields(list_.cards[static_cast<std::size_t>(num - 1)]).resetStyle : 0;
                    return lightOf(page_.items, num, direction);
                };
                placeAt(page_.items.emitter, lightAt(list_.chooseBox_before));
                placeAt(page_.items.emitter_2, lightAt(list_.chooseBox_after));
                // The order of finding names the stream, not the picture: picture 7 found third
                // plays "found_3" on spritesS[6].
                const int order = ++page_.state.answerGet;
                sound(CardSound::pair);
                sound(CardSound::pairEcho, 500ms);
                const Ref<Shape>& small = page_.items.spritesS[static_cast<std::size_t>(visited.haveCard - 1)];
                small->toFront();
                page_.engine.readyGo(small, page_.state.smallAni, "found_" + std::to_string(order));
                if (order == 8) {
                    sound(CardSound::allFound, 1000ms);
                    gameRecord();
                }
            }
            for (const Ref<Sprite>& other : list_.cards)
                if (holdsPicture(list_, other)) {
                    Card& shownCard = fields(other);
                    shownCard.matched[static_cast<std::size_t>(shownCard.resetStyle - 1)] = 1;
                }
        }
        list_.chooseBox = visited.haveCard;
    }
    if (!found)
        sound(CardSound::miss, 300ms);
    // The next check relies on starting from 0, or a leftover picture could match the first card
    // visited.
    list_.chooseBox = 0;
}

// Turns the faces back but leaves `haveCard` alone; `resetEnd` clears that.
void Game::resetStart() {
    for (const Ref<Sprite>& card : list_.cards)
        show(card, 0);
    for (int card = 1; card <= 4; ++card)
        for (int direction = 1; direction <= 4; ++direction)
            playLight(page_, card, direction, "hide");
}

// Ends an attempt by forgetting the shown pictures and reopening the cards, and lights just the
// sides whose picture is still to be found.
void Game::resetEnd() {
    for (const Ref<Sprite>& card : list_.cards) {
        Card& each = fields(card);
        if (list_.held != each.num) { // A card under a finger keeps the picture it is about to show.
            show(card, 0);
            each.haveCard = 0;
        }
        each.touchAvail = true;
        for (int direction = 1; direction <= 4; ++direction)
            playLight(page_, each.num, direction,
                      each.matched[static_cast<std::size_t>(direction - 1)] ? "hide" : "show");
    }
}

// Keeps the lower count: with 12 stored, 11 replaces it, while 12 or more returns without writing.
// A first game has nothing to beat, so its count is stored without moving the boxes.
void Game::gameRecord() {
    const std::optional<int> stored = page_.context.settings.readNumber(page_.gameName, gameIdentity);
    const int count = page_.state.counter;
    const Log& log = page_.context.log;
    if (!stored) {
        log("gameRecord : this is first time, there is no record so mark this record anyway");
    } else if (count < *stored) {
        log("gameRecord : this record is better than record so change topRecord");
        tolvank::move(page_.items.leftBox, "leftBox_move");
        tolvank::move(page_.items.rightBox, "rightBox_move");
    } else {
        log("this record is not top / this record is : {}", *stored);
        return;
    }
    page_.context.settings.putNumber(page_.gameName, count);
    counter::set_left(page_.state, page_.items);
    showRecord();
}

void Game::showRecord() {
    sound(CardSound::flip);
    for (const Ref<Sprite>& digit : page_.items.count)
        digit->attach<counter::Digit>().num = "count_b";
    const char* flips[] = {"back", "back_2", "back_3"};
    for (std::size_t k = 0; k < 3; ++k)
        page_.engine.readyGo(page_.items.best[k], page_.state.record_left, flips[k]);
}

/// One draw of 1 to 8 in a random order, by drawing positions from what is left.
void drawOrder(Random& random, std::vector<int>& deal) {
    // Erasing each number drawn prevents repeats: if 3 goes first, index 2 of what is left holds
    // 4. The results are appended, so a second call adds another full set after the first.
    std::vector<int> left{1, 2, 3, 4, 5, 6, 7, 8};
    while (!left.empty()) {
        const auto at = static_cast<std::size_t>(random.between(1, static_cast<int>(left.size())) - 1);
        deal.push_back(left[at]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    }
}

} // namespace

void init(const CardPage& page, const Ref<Sprite>& card, CardList* leader) {
    // The leader's call reaches all four cards, so the list must hold them before it. The calls
    // for the other cards leave `num` and `hideCards` as dealt.
    if (leader) {
        page.context.log("leader card is founded");
        if (!page.state.replay) {
            counter::init(page);
            gallerys::init(page);
        }
        leader->chooseBox = leader->chooseBox_before = leader->chooseBox_after = 0;
        leader->answerMark = {};
        leader->moving = false;
        leader->heldBy.reset();
        leader->held = 0;
        page.state.answerGet = 0;
        std::vector<int> deal;
        drawOrder(page.context.engine.random, deal);
        drawOrder(page.context.engine.random, deal);
        // Cards 1 and 2 share the first draw and cards 3 and 4 the second, so each picture lies
        // once in either half and no card hides the same picture twice.
        for (std::size_t k = 0; k < 4; ++k) {
            Card& each = fields(leader->cards[k]);
            each.num = static_cast<int>(k) + 1;
            std::copy_n(deal.begin() + static_cast<std::ptrdiff_t>(4 * k), 4, each.hideCards.begin());
        }
    }
    Card& each = fields(card);
    each.haveCard = 0;
    each.gapCard = 50;
    each.touchAvail = true;
    each.resetStyle = 0;
    each.matched = {};
}

void move(const CardPage& page, const SoundCallback& sounds, const Ref<Sprite>& card, CardList& list,
          const GameCardHooks& hooks) {
    // Each card gets its own Game and table, but the games work on the same list. The touch
    // callbacks share ownership of the Game, which the tween hooks reach through a bare `this`.
    auto game = std::make_shared<Game>(page, std::move(sounds), list);
    Card& each = fields(card);
    each.table = game->table();
    page.state.bigAni = each.table;
    page.engine.init(card);
    page.engine.follow(card);
    touchForce(card, {.forceBegan = [game, card](const TouchEvent& event) { game->began(card, event); },
                      .forceMove = [game, card, hooks](const TouchEvent& event) { game->moved(card, event, hooks); },
                      .forceEnd = [game, card, hooks](const TouchEvent& event) { game->ended(card, event, hooks); },
                      .touchAvail = [game, card] { return game->takes(card); }});
}

// The engine and the context's log are captured by reference, so both must outlive the card's
// touch callbacks.
void swipe(SharedContext& context, FlashAniAutoTarget& engine, const SoundCallback& sounds, const Ref<Sprite>& card,
           const SwipeCardHooks& hooks) {
    const auto table = std::make_shared<AniData>(AniData{
        .aniStream = {{.name = "back", .first = 1, .last = 2}},
        .steps = {{.e = EaseCode::oba, .t = 300ms}, {.e = EaseCode::oba, .t = 300ms}},
    });
    const auto play = [sounds](CardSound effect) {
        if (sounds)
            sounds(effect, 0ms);
    };
    const Log& log = context.log;
    // It never refuses on its own; a page may close it.
    const auto takes = [&log, card] {
        if (!card || fields(card).touchAvail)
            return true;
        log("cannot touch this card now");
        return false;
    };
    touchForce(card, {.forceBegan = [card](const TouchEvent&) { grab(card); },
                      .forceMove =
                          [&engine, card, hooks](const TouchEvent& event) {
                              if (hooks.forceMove_add)
                                  hooks.forceMove_add(event);
                              bend(engine, card, event);
                          },
                      .forceEnd =
                          [&engine, &log, card, hooks, table, play](const TouchEvent& event) {
                              if (hooks.forceEnd_add)
                                  hooks.forceEnd_add(event);
                              Card& each = fields(card);
                              const bool reached = along(card, event) >= each.gapCard;
                              card->attach<Motion>().pathWay = PathWay::none;
                              if (!reached) {
                                  // Set after the page's hook, so a short swipe overrides any face
                                  // that `forceEnd_add` chose.
                                  each.cardShow = each.haveCard = 0;
                                  each.touchAvail = true;
                                  play(CardSound::swipeShort);
                              }
                              show(card, each.cardShow);
                              if (reached) {
                                  play(CardSound::swipeDone);
                                  log("got act {}", each.resetStyle);
                                  // The page is told once the new face is shown and before the
                                  // return starts.
                                  if (hooks.swipeAct)
                                      hooks.swipeAct();
                              }
                              engine.readyGo(card, table, "back");
                          },
                      .touchAvail = takes});
}

} // namespace tolvank::cards
