// A picture of a little landscape cut into five strips and shuffled into a row. Drag a strip along the row: it swaps
// with every strip it reaches. Strips in their own places show in colour. Put them all in order and the puzzle locks
// and bursts of confetti go off.
#include "combine/stickPuzzle.h"

#include "sampler/pages/toys.h"
#include "tolvankBase/services/shared_context.h"

namespace sampler {

PuzzlePage::PuzzlePage(Page& shown, PageItems&)
    : SamplerScreen(shown, "Strip puzzle", "Drag the strips along the row until the picture is whole") {
    vars_.g_slices = named("g_slices", g_items->add<Group>());
    vars_.g_bingo = named("g_bingo", g_items->add<Group>());
    vars_.emitters = &emitters;
    record_ = combine::stickPuzzle::make(context, engine_, {}, *vars_.g_slices,
                                         {.howManyStick = 5,
                                          .stick_way = stickPuzzle::Way::X,
                                          .stick_preFix = "strip",
                                          .stick_width = 140,
                                          .stick_height = 140,
                                          .stick_width_first = 290,
                                          .stick_height_first = 400,
                                          .stick_ratio = 1.25f,
                                          .stick_prepareSlices = {.right = true}});
    if (!record_)
        return;
    auto done = label(*g_items, {W / 2, 620}, "", 28);
    funcs_ = combine::stickPuzzle::move(context, vars_,
                                        {.makeSound = [this](int) { context.sounds.click_sound(); },
                                         .soundTag = [](std::string_view name) -> std::optional<int> {
                                             return name.starts_with("slide_") ? std::optional(1) : std::nullopt;
                                         }},
                                        engine_, {}, *record_);
    funcs_.slices_appear();
    funcs_.slices_put_stepByStep();
    timerStash.every("puzzleDoneID", 100ms, [this, done] {
        if (record_->solved() && record_->speedReset && done->text.empty()) {
            done->text = "The picture is whole!";
            context.sounds.good_sound();
        }
    });
}

} // namespace sampler
