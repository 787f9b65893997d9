// The pair-matching card game's page.
#pragma once

#include "sampler/frame/sampler_screen.h"
#include "tolvankBase/games/cards.h"

namespace sampler {

/// Four cards that hide eight pairs of pictures, the two counters, the lights and the gallery; "Again" deals anew.
class CardsPage : public SamplerScreen {
public:
    CardsPage(Page& shown, PageItems& items);

private:
    void deal();
    void play(cards::CardSound sound, Milliseconds delay);

    FlashAniAutoTarget engine_{context};
    Ref<Group> table_ = g_items->add<Group>();
    CardItems items_;
    CardGameState state_;
    cards::CardList list_;
    int games_ = 0;
    int soundsPlayed_ = 0;
};

} // namespace sampler
