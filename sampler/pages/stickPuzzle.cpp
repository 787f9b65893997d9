// Pictures cut into pieces and shuffled: the race of the hare and the tortoise into five strips of a row, an owl's
// pine into four bands of a column, and a fox's meadow into a grid of nine. Drag a piece along its strip (or about
// the grid): it swaps with every piece it reaches. Pieces in their own places show in colour. Put them all in order
// and the puzzle locks and bursts of confetti go off.
#include "combine/stickPuzzle.h"

#include "sampler/pages/toys.h"
#include "tolvankBase/services/shared_context.h"

namespace sampler {

PuzzlePage::PuzzlePage(Page& shown, std::string_view title, std::string_view hint,
                       const stickPuzzle::Description& description, Point message)
    : SamplerScreen(shown, title, hint) {
    vars_.g_slices = named("g_slices", g_items->add<Group>());
    vars_.g_bingo = named("g_bingo", g_items->add<Group>());
    vars_.emitters = &emitters;
    record_ = combine::stickPuzzle::make(context, engine_, {}, *vars_.g_slices, description);
    if (!record_)
        return;
    auto done = label(*g_items, message, "", 28);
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

RowPuzzlePage::RowPuzzlePage(Page& shown, PageItems&)
    : PuzzlePage(shown, "Strip puzzle", "Drag the strips along the row until the picture is whole",
                 {.howManyStick = 5,
                  .stick_way = stickPuzzle::Way::X,
                  .stick_preFix = "strip",
                  .stick_width = 140,
                  .stick_height = 140,
                  .stick_width_first = 290,
                  .stick_height_first = 400,
                  .stick_ratio = 1.25f,
                  .stick_prepareSlices = {.right = true}},
                 {W / 2, 620}) {}

ColumnPuzzlePage::ColumnPuzzlePage(Page& shown, PageItems&)
    : PuzzlePage(shown, "Strip puzzle, column", "Drag the bands up and down until the owl's pine is whole",
                 {.howManyStick = 4,
                  .stick_way = stickPuzzle::Way::Y,
                  .stick_preFix = "pine",
                  .stick_width = 200,
                  .stick_height = 130,
                  .stick_width_first = W / 2,
                  .stick_height_first = 185,
                  .stick_ratio = 1,
                  .stick_prepareSlices = {.right = true}},
                 {W / 2, 700}) {}

GridPuzzlePage::GridPuzzlePage(Page& shown, PageItems&)
    : PuzzlePage(shown, "Strip puzzle, grid", "Drag the squares about until the fox's meadow is whole",
                 {.howManyStick = 9,
                  .stick_way = stickPuzzle::Way::XY,
                  .stick_preFix = "meadow",
                  .stick_width = 150,
                  .stick_height = 150,
                  .stick_width_first = W / 2 - 150,
                  .stick_height_first = 240,
                  .stick_ratio = 1,
                  .stick_prepareSlices = {.right = true}},
                 {W / 2, 690}) {}

} // namespace sampler
