// The pair-matching card game: four cards each hide a picture on every side, so that the sixteen hold each of eight
// pictures twice. A swipe bends a card under the finger and, let go 50 or more along its way, shows the picture on
// that side; two shown pictures that are equal are a found pair. At the eighth pair the lowest move count is kept.
//
// The page builds every display object (CardItems), keeps the game's state (CardGameState) and, for each visit:
//
//     CardPage page{.context = context, .engine = engine, .items = items, .state = state, .gameName = "pairs"};
//     cards::CardList list{.cards = items.sprites};
//     for (const auto& card : items.sprites)
//         cards::init(page, card, card == items.sprites[0] ? &list : nullptr); // the first deals
//     for (const auto& card : items.sprites)
//         cards::move(page, sounds, card, list);
//
// A replay is the page's: it sets `replay` and `counter` again, brings back the cards and small pictures, and
// calls `init` and `move` anew on fresh cards.
#pragma once

#include "tolvankBase/games/cards_page.h"

namespace tolvank::cards {

/// The ways a finger goes, by their numbers in the tables; screen y grows downwards.
enum class Direction { right = 1, left = 2, down = 3, up = 4 };

/// The effects that the page plays for the game, by their numbers.
enum class CardSound {
    swipeDone = 1,  ///< A swipe card let go 50 or more along its way.
    swipeShort = 2, ///< A swipe card let go short of that.
    touch = 3,      ///< A finger lands on a game card.
    cancel = 4,     ///< A game card let go short of 50.
    pair = 5,       ///< A pair is found; `pairEcho` follows 500 ms later.
    miss = 6,       ///< The two pictures are no new pair (after 300 ms).
    pairEcho = 7,
    flip = 8, ///< The move count flips, or a new best record shows.
    allFound = 11,
};

/// Plays the effect now, or after the delay.
using SoundCallback = std::function<void(CardSound, Milliseconds delay)>;

/// What the game keeps on each card, attached to it.
struct Card {
    int num = 0;                    ///< Its place in the card list, from 1.
    std::array<int, 4> hideCards{}; ///< The picture on each side, by direction from right.
    int haveCard = 0;               ///< The picture it holds shown, or the one the finger is about to show; 0 for none.
    int cardShow = 0;               ///< The face to show at the release: 0 the back.
    float gapCard = 50;             ///< How far along its way a swipe must go to show a picture.
    bool touchAvail = true;
    int resetStyle = 0;           ///< The direction of its last swipe; 0 before any.
    std::array<int, 4> matched{}; ///< 1 for each side whose picture has been found.
    SharedAniData table;          ///< Its own tween table, made by `move`.
};

/// The page's four cards, in order, and what they share.
struct CardList {
    std::array<Ref<Sprite>, 4> cards;
    int chooseBox = 0;        ///< During the pair check, the picture of the shown card visited before.
    int chooseBox_before = 0; ///< The card shown first in the current attempt.
    int chooseBox_after = 0;  ///< The card shown second.
    std::array<int, 8> answerMark{};
    bool moving = false; ///< A card let go plays its first return step: every card refuses touches.
    /// The one finger that the game follows, and its card; a second finger is refused until it lifts.
    std::optional<FingerId> heldBy;
    int held = 0;
};

/// A game card's page hooks, each called with the touch event.
struct GameCardHooks {
    std::function<void(const TouchEvent&)> forceMove_10; ///< At the tenth move of the finger.
    std::function<void(const TouchEvent&)> forceMove_20; ///< At the twentieth.
    std::function<void(const TouchEvent&)> forceEnd_add; ///< First thing at the release.
};

/// A lone swipe card's page hooks.
struct SwipeCardHooks {
    std::function<void(const TouchEvent&)> forceMove_add; ///< First thing at every move.
    /// First thing at the release; it may set the card's `cardShow`, the face the card then shows.
    std::function<void(const TouchEvent&)> forceEnd_add;
    std::function<void()> swipeAct; ///< After a swipe of 50 or more.
};

/// Prepares one card. Exactly one call, the leader's, is given the list: it builds the counters and the gallery
/// unless `replay` is set, and deals the sixteen pictures with the engine's chance.
void init(const CardPage& page, const Ref<Sprite>& card, CardList* leader = nullptr);
/// Makes the card playable: builds its table (kept as `bigAni` too), puts it under the engine and its tick, and
/// listens to its touches. Once per card and visit, after every `init`.
void move(const CardPage& page, const SoundCallback& sounds, const Ref<Sprite>& card, CardList& list,
          const GameCardHooks& hooks = {});
/// A swipe card outside the game, which tells the page of a swipe. The card is under the engine, followed, has had
/// `init`'s fields (a `Card` attached), and offers "card_0".
void swipe(SharedContext& context, FlashAniAutoTarget& engine, const SoundCallback& sounds, const Ref<Sprite>& card,
           const SwipeCardHooks& hooks = {});

} // namespace tolvank::cards
