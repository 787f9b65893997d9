/*
 * Connects the strip puzzle to a page: it hands the two layers to the engine and builds nine
 * operations that run it from its appearance to its bursts. The operations sit in one shared
 * record. The copies the page gets own that record, while operations that start others reach it
 * through weak links. Play goes from the stepwise fly-in to the arming of the pieces, which passes
 * the sound, burst and lock operations on to the puzzle. The fly-in and the bursts use the same
 * timer name, so the first must be cancelled before the second can begin.
 */
#include "combine/stickPuzzle.h"

#include "tolvankBase/services/commonFuncs.h"
#include "tolvankBase/services/shared_context.h"

namespace tolvank::combine::stickPuzzle {

std::unique_ptr<Record> make(SharedContext& context, FlashAniAutoTarget& engine, SoundHost sounds, Group& layer,
                             const Description& description, bool fromDocuments) {
    return tolvank::stickPuzzle::make(context, engine, std::move(sounds), layer, description, fromDocuments);
}

Funcs move(SharedContext& context, Vars& vars, PageFuncs page, FlashAniAutoTarget& engine, const SoundHost& sounds,
           Record& record) {
    Funcs funcs;
    if (!vars.g_slices || !vars.g_bingo || !vars.emitters) {
        context.log("stickPuzzle : the page gives no puzzle layer, burst layer or list of emitters");
        const auto nothing = [] {};
        // One empty operation for each of the nine fields, so the page may call any of them
        // untested. A field added to Funcs needs another entry here, since calling an empty
        // std::function throws.
        return {nothing, nothing, nothing, nothing, nothing, nothing, nothing, nothing, nothing};
    }
    engine.init(vars.g_slices, {.set = StartValues{.a = 0}});
    engine.follow(vars.g_slices, sounds);
    engine.init(vars.g_bingo);
    engine.follow(vars.g_bingo, sounds);

    auto shared = std::make_shared<Funcs>();
    // The record's own operations must not hold it strongly: it would then own itself and never be
    // freed.
    std::weak_ptr<Funcs> weak = shared;
    // The member is looked up when the call happens, not when the link is made, so an operation
    // may name one that is assigned further down. Nothing happens if the record is gone.
    const auto call = [weak](std::function<void()> Funcs::*operation) {
        return [weak, operation] {
            if (auto held = weak.lock(); held && *held.*operation)
                (*held.*operation)();
        };
    };
    // The closures share this one copy; `page` is moved from and must not be used below.
    auto funcsOwner = std::make_shared<PageFuncs>(std::move(page));

    shared->slices_appear = [&engine, &vars] {
        engine.readyGo(vars.g_slices, vars.g_slices->attach<Motion>().aniIn, "pop");
    };
    shared->sound_slide = [&context, funcsOwner] {
        const int k = context.engine.random.between(1, 5);
        if (!funcsOwner->soundTag || !funcsOwner->makeSound)
            return;
        if (const auto number = funcsOwner->soundTag(fmt::format("slide_{}", k)))
            funcsOwner->makeSound(*number);
    };
    shared->drag_lockAll_slices = [&record] { tolvank::stickPuzzle::lockAll(record); };
    shared->game_bingo_emitter = [&context, &vars] {
        // Within 300 of the middle in x, and from 101 to 110 in y.
        const float x = W / 2 + static_cast<float>(context.engine.random.between(-300, 300));
        const float y = 100 + static_cast<float>(context.engine.random.between(1, 10));
        emitterMake(*vars.emitters, "bingo", {x, y}, vars.g_bingo);
    };
    shared->game_bingo = [&context, emit = call(&Funcs::game_bingo_emitter)] {
        context.timerStash.every("game_bingoID", 500ms, emit);
    };
    shared->slices_move = [&record, &engine, funcsOwner, sound = call(&Funcs::sound_slide),
                           bingo = call(&Funcs::game_bingo), lock = call(&Funcs::drag_lockAll_slices)] {
        // These callbacks are weak links, so whoever keeps them does not keep the operations
        // alive.
        tolvank::stickPuzzle::move(record, engine, funcsOwner->aniTouch,
                                   {.soundOut = sound, .bingo = bingo, .drag_lockAll = lock});
    };
    shared->slices_put_stepByStep = [&context, &record, arm = call(&Funcs::slices_move)] {
        const int count = static_cast<int>(record.slices.size());
        for (const Ref<Image>& piece : record.slices)
            piece->attach<Motion>().speed_force = 0.05f;
        // The count lives on the heap so that copies of the timer's closure advance the same
        // number.
        auto tick = std::make_shared<int>(0);
        context.timerStash.every("game_bingoID", 100ms, [&context, &record, arm, tick, count] {
            const int k = ++*tick;
            if (k <= count) {
                // `at` counts from 1. With three pieces, ticks 1, 2 and 3 release pieces 3, 2 and
                // 1, and tick 4 arms them. With no pieces the first tick arms.
                record.at(count - k + 1)->attach<Motion>().status = Status::force;
                return;
            }
            // Cancel before arming: arming can lead to the bursts, which run under this same name
            // and would be stopped by a later cancel.
            context.timerStash.cancel("game_bingoID");
            arm();
        });
    };
    shared->go_2_ready = [&engine, &vars] {
        for (const Ref<Group>& layer : {vars.g_slices, vars.g_bingo})
            engine.readyGo(layer, layer->attach<Motion>().aniIn, "disappear", 500ms);
    };
    shared->go_1 = [&context] { context.engine.scenes.gotoScene("page_1"); };

    // The page holds the operations; each forwards through the one record that they share.
    funcs.slices_appear = [shared] { shared->slices_appear(); };
    funcs.slices_put_stepByStep = [shared] { shared->slices_put_stepByStep(); };
    funcs.slices_move = [shared] { shared->slices_move(); };
    funcs.sound_slide = [shared] { shared->sound_slide(); };
    funcs.game_bingo = [shared] { shared->game_bingo(); };
    funcs.game_bingo_emitter = [shared] { shared->game_bingo_emitter(); };
    funcs.drag_lockAll_slices = [shared] { shared->drag_lockAll_slices(); };
    funcs.go_2_ready = [shared] { shared->go_2_ready(); };
    funcs.go_1 = [shared] { shared->go_1(); };
    return funcs;
}

} // namespace tolvank::combine::stickPuzzle
