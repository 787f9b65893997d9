// The strip puzzle's page adapter: puts the page's puzzle layer and burst layer under the engine and gives the page
// the operations that play the puzzle from its appearance to its bursts.
//
//     auto record = combine::stickPuzzle::make(context, engine, sounds, *vars.g_slices, description);
//     auto funcs = combine::stickPuzzle::move(context, vars, page, engine, sounds, *record);
//     funcs.slices_appear();
//     funcs.slices_put_stepByStep(); // the pieces fly in one by one, and then the child may play
#pragma once

#include "engine/animation/emitter.h"
#include "tolvankBase/games/stickPuzzle.h"

namespace tolvank::combine::stickPuzzle {

using tolvank::stickPuzzle::Description;
using tolvank::stickPuzzle::Record;

/// What the adapter needs of the page's variables. Both layers carry a name of their own; the page owns the list
/// of emitters, which the bursts keep growing until the page hides.
struct Vars {
    Ref<Group> g_slices; ///< The pieces go in here.
    Ref<Group> g_bingo;  ///< The bursts go in here.
    std::vector<Ref<Emitter>>* emitters = nullptr;
};

/// What the adapter needs of the page's functions.
struct PageFuncs {
    tolvank::stickPuzzle::Dispatcher aniTouch = touchForce;       ///< The page's touch dispatcher.
    std::function<void(int)> makeSound;                           ///< Plays a sound of the page by its number.
    std::function<std::optional<int>(std::string_view)> soundTag; ///< Turns "slide_1" .. "slide_5" into numbers.
};

/// The operations that `move` gives the page.
struct Funcs {
    std::function<void()> slices_appear;         ///< The puzzle layer fades in over 700 ms.
    std::function<void()> slices_put_stepByStep; ///< The pieces fly in one by one from the last slot, then play.
    std::function<void()> slices_move;           ///< Arms the pieces at once.
    std::function<void()> sound_slide;           ///< One of the five slide sounds, at random.
    std::function<void()> game_bingo;            ///< A burst near the top every half second, until the page hides.
    std::function<void()> game_bingo_emitter;    ///< One burst.
    std::function<void()> drag_lockAll_slices;   ///< No piece takes a finger any more.
    std::function<void()> go_2_ready;            ///< Both layers fade out after half a second.
    std::function<void()> go_1;                  ///< Goes to the first page.
};

/// The puzzle's own `make`, passed through.
std::unique_ptr<Record> make(SharedContext& context, FlashAniAutoTarget& engine, SoundHost sounds, Group& layer,
                             const Description& description, bool fromDocuments = false);

/// The record, the variables and the page's functions must outlive the operations. Refused with a log line, giving
/// operations that do nothing, when a layer is missing.
Funcs move(SharedContext& context, Vars& vars, PageFuncs page, FlashAniAutoTarget& engine, const SoundHost& sounds,
           Record& record);

} // namespace tolvank::combine::stickPuzzle
