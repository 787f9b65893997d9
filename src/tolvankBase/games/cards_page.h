// What the pair-matching card game, its counters and its gallery are handed by the page that embeds them.
#pragma once

#include "engine/animation/emitter.h"
#include "engine/animation/sprite.h"
#include "tolvankBase/motion/flashAniAutoTarget.h"

#include <array>

namespace tolvank {

/// One direction light of a card, and the marker about which it scales. The marker stands in the light's group.
struct CardLight {
    Ref<Shape> light;
    Ref<> c;
};

/// The page's display objects. Every one that goes under the engine has a name of its own on the page.
struct CardItems {
    /// The four cards, in order: sprites with the sequences "card_0" (the back) and "card_1" to "card_8".
    std::array<Ref<Sprite>, 4> sprites;
    /// The record boxes: they play "leftBox_move" and "rightBox_move" when a best record is stored.
    Ref<Sprite> leftBox, rightBox;
    /// The best record's hundreds, tens and units; each a sprite with "count_0" to "count_9" and the blank "count_b".
    std::array<Ref<Sprite>, 3> best;
    /// The move count's units, tens and hundreds, with the same sequences.
    std::array<Ref<Sprite>, 3> count;
    /// The small copy of each picture, by picture number from 1 (index 0 is picture 1).
    std::array<Ref<Shape>, 8> spritesS;
    /// By card and then by direction (right, left, down, up), each from 0.
    std::array<std::array<CardLight, 4>, 4> lights;
    /// Placed at the two cards of a found pair and started.
    Ref<Emitter> emitter, emitter_2;
};

/// The game's part of the page's state.
struct CardGameState {
    /// False for the page's first game, which builds the counters and the gallery; a replay sets it true.
    bool replay = false;
    int counter = 0;   ///< The moves of the game in progress; the page sets 0 at each game's start.
    int answerGet = 0; ///< Pairs found, 0 to 8.
    SharedAniData bigAni, record_left, record_right, lightAni, smallAni;
};

/// Everything the game's operations work on; all of it lives as long as the page.
struct CardPage {
    SharedContext& context;
    FlashAniAutoTarget& engine;
    CardItems& items;
    CardGameState& state;
    /// The settings key under which the lowest move count of a finished game is kept.
    std::string gameName;
};

} // namespace tolvank
