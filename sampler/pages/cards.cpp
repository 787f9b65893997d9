// The pair-matching card game: swipe a card to see the picture on that side, and find the eight pairs in as few
// moves as you can. The best count stays in the settings; "Again" deals anew.
#include "sampler/pages/cards.h"

#include "engine/display/image.h"
#include "engine/display/rect.h"
#include "tolvankBase/figures/particleDesigner.h"
#include "tolvankBase/services/shared_context.h"

namespace sampler {

namespace {

// Unit steps, with y growing downwards; deal() does not use them, but the order fixes which light
// stands for which direction in items_.lights.
constexpr Point way[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}}; // right, left, down, up
constexpr Size cardSize{160, 208};

const ImageSheet& cardSheet() {
    static const auto sheet = ImageSheet::grid(File("imgAdd/sampler/card_sheet.png"), cardSize, 9);
    return sheet;
}

// Frames count from 1 while the names count from 0, so card_0 is frame 1 and card_8 is frame 9.
std::vector<Sequence> cardFaces() {
    std::vector<Sequence> faces;
    for (int k = 0; k <= 8; ++k)
        faces.push_back({.name = fmt::format("card_{}", k), .frames = {k + 1}});
    return faces;
}

// The centre of card k in the table's coordinates: x is 265, 515, 765 and 1015. The table itself
// lies 60 lower on the page.
Point cardPlace(std::size_t k) {
    return {265 + 250.f * static_cast<float>(k), 400};
}

} // namespace

CardsPage::CardsPage(Page& shown, PageItems&)
    : SamplerScreen(shown, "Pair-matching cards", "Swipe a card right, left, down or up; find the eight pairs") {
    // Page coordinates of the game start below the title bar, so that the gallery row shows under it.
    table_->moveTo({0, 60});
    const auto digitSheet = ImageSheet::grid(File("imgAdd/sampler/digit_sheet.png"), {44, 60}, 11);
    // The eleventh frame has a name of its own, count_b; the digits take the ten before it, so
    // count_7 is frame 8.
    std::vector<Sequence> digits{{.name = "count_b", .frames = {11}}};
    for (int k = 0; k <= 9; ++k)
        digits.push_back({.name = fmt::format("count_{}", k), .frames = {k + 1}});
    const auto box = ImageSheet::grid(File("imgAdd/sampler/record_box.png"), {190, 84}, 1);
    items_.leftBox = table_->add<Sprite>(box, std::vector<Sequence>{{.name = "leftBox_move"}});
    items_.rightBox = table_->add<Sprite>(box, std::vector<Sequence>{{.name = "rightBox_move"}});
    items_.leftBox->moveTo({800, 110});
    items_.rightBox->moveTo({1060, 110});
    label(*table_, {800, 50}, "best", 20);
    label(*table_, {1060, 50}, "moves", 20);
    for (std::size_t k = 0; k < 3; ++k) {
        // The best reads hundreds, tens, units; the moves units, tens, hundreds.
        items_.best[k] = named(fmt::format("best_{}", k), table_->add<Sprite>(digitSheet, digits));
        // The best runs left to right, at x = 752, 800 and 848; the moves below run right to left
        // from 1108, so that index 0, the units, stands rightmost.
        items_.best[k]->moveTo({752 + 48.f * static_cast<float>(k), 110});
        items_.count[k] = named(fmt::format("moves_{}", k), table_->add<Sprite>(digitSheet, digits));
        items_.count[k]->moveTo({1108 - 48.f * static_cast<float>(k), 110});
    }
    for (std::size_t k = 0; k < 4; ++k)
        for (std::size_t d = 0; d < 4; ++d) {
            // Sideways a light's centre is 100 from the card's, 20 past its edge at 80; up and
            // down it is 126, 22 past the edge at 104. The light to the right of the first card is
            // at (365, 400).
            const Point at = cardPlace(k) + Point{way[d].x * 100, way[d].y * 126};
            auto light = named(fmt::format("light_{}_{}", k + 1, d + 1),
                               table_->add<Image>(File("imgAdd/sampler/card_light.png"), Frame{at.x, at.y, 36, 36}));
            items_.lights[k][d] = {light, table_->add<Rect>(Frame{at.x, at.y, 2, 2})};
        }
    // The small pictures start stacked on one point. They show card_1 to card_8; card_0 has no
    // small picture.
    for (std::size_t k = 0; k < 8; ++k) {
        auto small = named(fmt::format("small_{}", k + 1), table_->add<Sprite>(cardSheet(), cardFaces()));
        small->setSequence(fmt::format("card_{}", k + 1));
        small->moveTo({640, 100});
        items_.spritesS[k] = small;
    }
    // The assignment is also the test: an emitter that could not be made leaves its Ref empty and
    // is not moved. The others wait out of sight beyond the top left corner.
    for (Ref<Emitter>* burst : {&items_.emitter, &items_.emitter_2})
        if ((*burst = newEmitter(*table_, context.engine.files, File("imgAdd/sampler/pair_burst.json"), context.log)))
            (*burst)->moveTo({-400, -400});
    button(*g_items, {640, 735}, "Again", [this] {
        // Set before the call, because deal() reads it to decide whether the small pictures go
        // back.
        state_.replay = true;
        deal();
    });
    deal();
}

// Starts a game, both from the constructor and from "Again": replaces the four cards, resets the
// list and the counter, then hands the cards to the game. The boxes, digits, lights and small
// pictures are made once and stay.
void CardsPage::deal() {
    ++games_;
    for (std::size_t k = 0; k < 4; ++k) {
        // Empty on the first deal, when there is no old card to remove.
        if (items_.sprites[k])
            items_.sprites[k]->removeSelf();
        // Each game has cards of its own: a card takes the game's touches once.
        auto card = named(fmt::format("card_{}_{}", k + 1, games_), table_->add<Sprite>(cardSheet(), cardFaces()));
        card->moveTo(cardPlace(k));
        items_.sprites[k] = card;
    }
    // Filled only once all four sprites are new, or it would hold cards already removed. It is a
    // member because the game is given its address.
    list_ = {.cards = items_.sprites};
    if (state_.replay)
        for (const Ref<Shape>& small : items_.spritesS) {
            small->moveTo({640, 100});
            Motion& motion = engine_.init(small, {.set = StartValues{.x = -800, .xs = 0.4f, .ys = 0.4f}});
            motion.addXY = false;
            motion.moreXY = true;
        }
    state_.counter = 0;
    const CardPage page{context, engine_, items_, state_, "sampler_pairs_best"};
    // The first card alone brings the list. All four are initialised before the second loop sets
    // any of them going.
    for (const auto& card : items_.sprites)
        cards::init(page, card, card == items_.sprites[0] ? &list_ : nullptr);
    for (const auto& card : items_.sprites)
        cards::move(
            page, [this](cards::CardSound sound, Milliseconds delay) { play(sound, delay); }, card, list_);
}

void CardsPage::play(cards::CardSound sound, Milliseconds delay) {
    ButtonSounds& sounds = context.sounds;
    // Picks the sound when it is called, not when it is made, so a delayed sound is looked up as
    // it plays. It refers to the context's sounds and copies the enum value, so it still works
    // after play() has returned.
    const auto effect = [&sounds, sound]() -> const ButtonSound& {
        switch (sound) {
        case cards::CardSound::pair:
        case cards::CardSound::allFound:
        case cards::CardSound::swipeDone: return sounds.good_sound;
        case cards::CardSound::miss: return sounds.poor_sound;
        case cards::CardSound::cancel:
        case cards::CardSound::swipeShort: return sounds.back_sound;
        case cards::CardSound::touch:
        case cards::CardSound::pairEcho:
        case cards::CardSound::flip: return sounds.click_sound;
        }
        // Reached only by a value that no case names; without a default, the compiler can warn
        // when an enumerator is added.
        return sounds.click_sound;
    };
    // The first call picks the sound and the second plays it. A delayed sound gets a timer name of
    // its own, cardSound_1ID, then cardSound_2ID, so that two waiting sounds never share one.
    if (delay == 0ms)
        effect()();
    else
        context.timerStash.after(fmt::format("cardSound_{}ID", ++soundsPlayed_), delay, [effect] { effect()(); });
}

} // namespace sampler
