/*
 * A whole card game is played here through simulated touches. The fixture builds the cards,
 * lights, counters and small pictures, deal makes fresh cards and hooks them up, and swipe and
 * findPair play them, after which tests read the shared state, the card list and the sounds asked
 * for. Pictures hide behind the four sides of four cards, and a pair is found by swiping both of
 * its places. The waits matter: a card needs time to turn, be checked and lie flat before the next
 * swipe.
 */
#include "engine/display/rect.h"
#include "tests/support/app/test_app.h"
#include "tolvankBase/games/cards.h"
#include "tolvankBase/games/counter.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace tolvank {
namespace {

using cards::CardSound;
using cards::Direction;
using testing::Contains;
using testing::Pair;

// The cards stand 240 apart and are 200 wide, which leaves a gap of 40 between neighbours.
constexpr Point cardPlace[] = {{320, 420}, {560, 420}, {800, 420}, {1040, 420}};
// Indexed by the Direction value less one, so the order here has to match that enum.
constexpr Point way[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}}; // right, left, down, up

// Four cards with their lights, the counters and the gallery, as a page lays them out.
struct CardGame : testing::Test, tests::TestShell {
    FlashAniAutoTarget engine{context};
    CardItems items;
    CardGameState state;
    cards::CardList list;
    // Sounds are not played but noted with their delay, so that tests can check which were asked
    // for and when.
    std::vector<std::pair<CardSound, Milliseconds>> heard;
    const std::string gameName = "pairs_best";

    CardGame() {
        writePng(File("cards.png"), {900, 100}, Color::hex(0x5aa469));
        writePng(File("digits.png"), {1100, 100}, Color::hex(0x4a3028));
        const auto sheet = [](const char* file, int frames) {
            return ImageSheet::grid(File(file), {100, 100}, frames);
        };
        // Frame 11 is the blank digit, and digit k sits on frame k + 1, so count_6 shows frame 7.
        std::vector<Sequence> digits{{.name = "count_b", .frames = {11}}};
        for (int k = 0; k <= 9; ++k)
            digits.push_back({.name = "count_" + std::to_string(k), .frames = {k + 1}});
        for (std::size_t k = 0; k < 4; ++k)
            for (std::size_t d = 0; d < 4; ++d) {
                // A light stands 120 from its card's place, past the card's half width of 100. The
                // right light of card 1 and the left light of card 2 therefore share the place
                // 440, 420.
                const Point at = cardPlace[k] + Point{way[d].x * 120, way[d].y * 120};
                auto light =
                    named(fmt::format("light_{}_{}", k + 1, d + 1), stage.add<Rect>(Frame{at.x, at.y, 30, 30}));
                items.lights[k][d] = {light, stage.add<Rect>(Frame{at.x, at.y, 2, 2})};
            }
        for (std::size_t k = 0; k < 3; ++k) {
            for (auto* row : {&items.best, &items.count}) {
                auto digit = named(fmt::format("digit_{}_{}", row == &items.best ? "best" : "count", k),
                                   stage.add<Sprite>(sheet("digits.png", 11), digits));
                digit->moveTo({100 + 40.f * static_cast<float>(k), row == &items.best ? 700.f : 760.f});
                (*row)[k] = digit;
            }
        }
        items.leftBox = stage.add<Sprite>(sheet("digits.png", 11), std::vector<Sequence>{{.name = "leftBox_move"}});
        items.rightBox = stage.add<Sprite>(sheet("digits.png", 11), std::vector<Sequence>{{.name = "rightBox_move"}});
        for (std::size_t k = 0; k < 8; ++k)
            items.spritesS[k] = named("small_" + std::to_string(k + 1), stage.add<Rect>(Frame{900, 100, 80, 80}));
        items.emitter = stage.add<Emitter>(EmitterData{});
        items.emitter_2 = stage.add<Emitter>(EmitterData{});
    }

    // Bundled anew for each call; what the game changes is still seen in the fixture's own state
    // and items.
    CardPage page() { return {context, engine, items, state, gameName}; }

    /// Fresh cards for each game, as a page that plays again makes them.
    void makeCards() {
        std::vector<Sequence> faces;
        // card_0 is the face shown while nothing is turned up, and card_1 to card_8 are the hidden
        // pictures.
        for (int k = 0; k <= 8; ++k)
            faces.push_back({.name = "card_" + std::to_string(k), .frames = {k + 1}});
        ++games;
        for (std::size_t k = 0; k < 4; ++k) {
            // The former game's card has to leave the stage before its Ref is overwritten, or it
            // would stay there beside the new one.
            if (items.sprites[k])
                items.sprites[k]->removeSelf();
            // The game's number is part of the name, so the first card of the second game is
            // card_1_2 and names do not repeat between games.
            auto card = named(fmt::format("card_{}_{}", k + 1, games),
                              stage.add<Sprite>(ImageSheet::grid(File("cards.png"), {100, 100}, 9), faces));
            card->width = card->height = 200;
            card->moveTo(cardPlace[k]);
            items.sprites[k] = card;
        }
        // The list holds its own copy of the Refs, so it is refreshed after the loop; otherwise it
        // would still point to the removed cards.
        list.cards = items.sprites;
    }
    int games = 0;

    // Sets up one game: new cards, the small pictures reset on a replay, the move count at zero,
    // then the cards prepared before any of them is given its touch handling.
    void deal() {
        makeCards();
        if (state.replay)
            for (const auto& small : items.spritesS) { // back where the page put them, out of sight
                small->moveTo({900, 100});
                engine.init(small, {.set = StartValues{.x = -800, .xs = 0.4f, .ys = 0.4f}}).addXY = false;
                small->attach<Motion>().moreXY = true;
            }
        state.counter = 0;
        // The first card alone is handed the list, which makes it the leader; the others get null.
        for (const auto& card : items.sprites)
            cards::init(page(), card, card == items.sprites[0] ? &list : nullptr);
        for (const auto& card : items.sprites)
            cards::move(
                page(), [this](CardSound sound, Milliseconds delay) { heard.emplace_back(sound, delay); }, card, list);
    }

    /// Presses the card's middle, goes `length` along the way in three moves, and lets go.
    void swipe(int card, Direction direction, float length = 100, FingerId finger = 0) {
        // Cards are numbered from 1 here, while the arrays count from 0.
        const Point from = cardPlace[card - 1];
        const Point along = way[static_cast<int>(direction) - 1];
        press(from, finger);
        // A length of 100 goes through 40, 70 and 100, with a frame after each step so that the
        // game sees a movement and not a jump.
        for (const float part : {0.4f, 0.7f, 1.f}) {
            moveTo(from + Point{along.x * length * part, along.y * length * part}, finger);
            wait(frameTime);
        }
        release(finger);
    }

    /// Where each picture hides: its two cards and sides.
    std::vector<std::pair<int, Direction>> hidingPlaces(int picture) {
        std::vector<std::pair<int, Direction>> places;
        for (int card = 1; card <= 4; ++card)
            for (int side = 1; side <= 4; ++side)
                if (items.sprites[card - 1]->attach<cards::Card>().hideCards[side - 1] == picture)
                    places.emplace_back(card, static_cast<Direction>(side));
        return places;
    }

    void findPair(int picture) {
        const auto places = hidingPlaces(picture);
        swipe(places[0].first, places[0].second);
        // Gives the first card time to turn before its partner is swiped.
        wait(400ms);
        swipe(places[1].first, places[1].second);
        wait(1200ms); // the pair check, the reset bend and its flatten
    }

    std::string face(const Ref<Sprite>& sprite) const { return sprite->sequence(); }
    std::optional<int> bestStored() { return context.settings.readNumber(gameName, screenIdentity); }
};

TEST_F(CardGame, TheDealHidesEachPictureOnceInEachHalf) {
    deal();
    // Two cards have eight sides, just enough for the eight pictures, so the two places of a pair
    // never fall in the same half.
    for (const auto& half : {std::pair{0, 1}, {2, 3}}) {
        std::vector<int> pictures;
        for (const int card : {half.first, half.second})
            for (const int picture : items.sprites[static_cast<std::size_t>(card)]->attach<cards::Card>().hideCards)
                pictures.push_back(picture);
        EXPECT_THAT(pictures, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    }
    EXPECT_EQ(logged("leader card is founded"), 1);
}

TEST_F(CardGame, ASwipeShowsItsPictureFromFiftyAlongItsWay) {
    deal();
    struct Case {
        float length;
        Direction direction;
        bool shows;
    };
    // The limit is inclusive: 49 cancels and leaves card_0 showing, 50 turns the picture up. Both
    // swipes use card 1, and only the second counts as a move.
    for (const Case& each : {Case{49, Direction::right, false}, Case{50, Direction::up, true}}) {
        heard.clear();
        const int moves = state.counter;
        swipe(1, each.direction, each.length);
        const cards::Card& card = items.sprites[0]->attach<cards::Card>();
        const int picture = card.hideCards[static_cast<std::size_t>(each.direction) - 1];
        EXPECT_EQ(face(items.sprites[0]), each.shows ? "card_" + std::to_string(picture) : "card_0");
        EXPECT_EQ(state.counter, moves + (each.shows ? 1 : 0));
        EXPECT_EQ(heard.back().first, each.shows ? CardSound::flip : CardSound::cancel);
        // Lets the card settle, so that the next swipe does not meet it in motion.
        wait(400ms);
    }
    // The one swipe that showed a picture is remembered as the first half of a pair.
    EXPECT_EQ(list.chooseBox_before, 1);
}

TEST_F(CardGame, TheResetBendOfEachWayIsTheBendOfItsSwipe) {
    deal();
    for (const Direction direction : {Direction::right, Direction::left, Direction::down, Direction::up}) {
        const Ref<Sprite>& card = items.sprites[0];
        const Point from = cardPlace[0];
        const Point along = way[static_cast<int>(direction) - 1];
        press(from);
        for (const float part : {0.4f, 0.7f, 1.f}) {
            moveTo(from + along * (100 * part));
            wait(frameTime);
        }
        // The finger stays down long enough for the bend to settle, and the corners are copied
        // before the release lets them go.
        wait(500ms);
        const Quad bent = card->path;
        release();
        wait(400ms);
        // A second card has to be shown before the pair is checked, and that check sets off the
        // reset of card 1.
        swipe(3, Direction::right);
        wait(300ms + 490ms); // the pair check, and then nearly the whole bend
        for (std::size_t corner = 0; corner < 4; ++corner) {
            EXPECT_NEAR(card->path[corner].x, bent[corner].x, 0.5) << "corner " << corner + 1;
            EXPECT_NEAR(card->path[corner].y, bent[corner].y, 0.5) << "corner " << corner + 1;
        }
        // Lets the cards lie flat again before the next direction is tried.
        wait(1s);
    }
}

TEST_F(CardGame, ACancelledSwipeTakesNoPartInThePair) {
    deal();
    const auto places = hidingPlaces(5);
    const int first = places[0].first; // on card 1 or 2
    // The other card of the same half, which cannot hold the second picture 5.
    const int other = first == 1 ? 2 : 1;
    swipe(first, places[0].second);
    wait(400ms);
    // At 20, this is below the 50 needed, so it shows nothing and must not replace the first card
    // as the one waiting for a partner.
    swipe(other, Direction::down, 20); // let go short, while the first card shows its picture
    wait(400ms);
    EXPECT_EQ(list.chooseBox_before, first);
    swipe(places[1].first, places[1].second);
    wait(400ms);
    EXPECT_EQ(state.answerGet, 1);
    // Turns a card number and a side, both counted from 1, into indices and gives the position of
    // that light.
    const auto lightOf = [&](std::pair<int, Direction> place) {
        return items.lights[static_cast<std::size_t>(place.first - 1)][static_cast<std::size_t>(place.second) - 1]
            .light->position();
    };
    EXPECT_EQ(items.emitter->position(), lightOf(places[0])) << "the burst at the first card shown";
    EXPECT_EQ(items.emitter_2->position(), lightOf(places[1]));
}

TEST_F(CardGame, PlayedToTheEndItKeepsTheLowestCountOnly) {
    Json settings = savedSettings();
    // A stored value that is not a number counts as no record, so the first result is kept
    // whatever it is.
    settings[gameName] = "many";
    write(File("jsonDataFile.json", Folder::documents), settings.dump());
    // A first game with two misses keeps 18 over a record that is no number; a second, in 16 moves, does better; a
    // third with as many is no new best.
    for (const auto& [misses, best] : {std::pair{1, 18}, {0, 16}, {0, 16}}) {
        // A replay is a game dealt after the former one ended with all eight pairs; the first pass
        // finds no pairs yet and so is none.
        state.replay = state.answerGet == 8;
        heard.clear();
        deal();
        // One miss is two swipes that show a picture. Eight pairs take 16 moves, so the first game
        // comes to 18 and the other two to 16.
        for (int miss = 0; miss < misses; ++miss) {
            swipe(1, Direction::right);
            wait(400ms);
            swipe(2, Direction::right); // the same half never hides a picture twice
            wait(1200ms);
        }
        for (int picture = 1; picture <= 8; ++picture)
            findPair(picture);
        // The ending runs on after the last pair: the record is stored and the cards fade out.
        wait(3s);
        EXPECT_EQ(state.answerGet, 8);
        EXPECT_EQ(bestStored(), best);
        EXPECT_THAT(heard, Contains(Pair(CardSound::allFound, 1000ms)));
        for (const auto& card : items.sprites)
            EXPECT_LT(card->alpha, 0.05f) << "the cards have left";
        // The log gathers over all three games, and the line about not being top first comes in
        // the third, so this holds for the first two.
        const bool stored = misses == 1 || logged("this record is not top") == 0;
        // The moves are kept with the units at index 0, so a count of 16 that is no new best
        // leaves a 6 there.
        EXPECT_EQ(items.count[0]->attach<counter::Digit>().num, stored ? "count_b" : "count_6")
            << "a new best blanks the moves at their next flip";
    }
    EXPECT_EQ(logged("this is first time"), 1);
    EXPECT_EQ(logged("this record is better than record"), 1);
    EXPECT_EQ(logged("this record is not top / this record is : 16"), 1);
    // The record's digits lie the other way round, with the hundreds at index 0: 16 reads 0, 1, 6.
    EXPECT_EQ(face(items.best[0]) + face(items.best[1]) + face(items.best[2]), "count_0count_1count_6");
}

TEST_F(CardGame, NoStormOfTouchesLocksTheGame) {
    // Without this the second finger would not act as a touch of its own.
    display.touches().multitouch = true;
    deal();
    // The seed is fixed, so a failing run can be repeated with the same touches.
    Random chance(7);
    const auto anywhere = [&] {
        const Point at = cardPlace[chance.between(0, 3)];
        // Up to 150 from a card's middle lands both on cards and past their edges, 100 away.
        return at + Point{static_cast<float>(chance.between(-150, 150)), static_cast<float>(chance.between(-150, 150))};
    };
    for (int round = 0; round < 300; ++round) {
        const FingerId finger = chance.between(0, 1);
        press(anywhere(), finger);
        for (int step = chance.between(0, 4); step > 0; --step) {
            // The moving finger is drawn separately, so it may be one that is not down at all.
            moveTo(anywhere(), chance.between(0, 1));
            wait(Milliseconds(chance.between(0, 30)));
        }
        // Some rounds leave the finger down, so a later press can come from a finger that never
        // let go.
        if (chance.between(0, 2) > 0)
            release(finger);
        wait(Milliseconds(chance.between(0, 300)));
    }
    // Both fingers are lifted and the cards given time to settle, so that the swipes below start
    // from rest.
    for (FingerId finger : {0, 1})
        release(finger);
    wait(2s);
    // Whatever the fingers did, the pairs that are left can still be found.
    for (int picture = 1; picture <= 8; ++picture)
        if (list.answerMark[static_cast<std::size_t>(picture - 1)] == 0)
            findPair(picture);
    EXPECT_EQ(state.answerGet, 8);
}

TEST_F(CardGame, ALoneSwipeCardTellsThePageOfASwipeOnly) {
    makeCards();
    const Ref<Sprite>& card = items.sprites[0];
    // No list is passed, so there is no leader and no pair to look for; cards::swipe takes the
    // place of cards::move.
    cards::init(page(), card);
    engine.init(card);
    engine.follow(card);
    int swipes = 0;
    cards::swipe(context, engine, [this](CardSound sound, Milliseconds delay) { heard.emplace_back(sound, delay); },
                 card, {.swipeAct = [&swipes] { ++swipes; }});
    // A swipe of 30 is too short and only sounds swipeShort, while 80 reports to swipeAct once.
    swipe(1, Direction::left, 30);
    wait(700ms);
    swipe(1, Direction::down, 80);
    wait(700ms);
    EXPECT_EQ(swipes, 1);
    EXPECT_THAT(heard, testing::ElementsAre(Pair(CardSound::swipeShort, 0ms), Pair(CardSound::swipeDone, 0ms)));
    // The number logged is the Direction value, and 3 is down.
    EXPECT_EQ(logged("got act 3"), 1);
    // Outside the pair game a swipe bends the card but turns up no picture.
    EXPECT_EQ(face(card), "card_0");
    // The bend springs back towards zero, so the corners are compared with a small tolerance.
    for (const Point corner : card->path)
        EXPECT_LT(std::abs(corner.x) + std::abs(corner.y), 1) << "flat again";
    // With touchAvail off, even a swipe that is long enough is turned away with a log line, and
    // the page hears nothing.
    card->attach<cards::Card>().touchAvail = false; // as a page closes it
    swipe(1, Direction::down, 80);
    EXPECT_EQ(swipes, 1);
    EXPECT_EQ(logged("cannot touch this card now"), 1);
}

} // namespace
} // namespace tolvank
