// A Tower of Hanoi of four discs: tap a column to pick up its top disc, then tap another to put it there. A disc that
// is heavier than the top of that column hops and stays. The page, not the widget, notices a finished tower and
// cheers it.
#include "engine/display/image.h"
#include "sampler/pages/toys.h"
#include "tolvankBase/services/commonFuncs.h"
#include "tolvankBase/services/shared_context.h"

namespace sampler {

HanoiPage::HanoiPage(Page& shown, PageItems&)
    : SamplerScreen(shown, "Tower of Hanoi", "Tap a column to pick its top disc, then tap where it goes") {
    auto tower = g_items->add<Group>();
    tower->add<Image>(File("imgAdd/games/peg.png"), Frame{550, 520, 900, 360});
    const hanoi::Board board = hanoi::init(*tower);
    // The column boxes only take taps here: the stand and the pegs show where to tap.
    for (const auto& box : board.buttons.in) {
        box->alpha = 0;
        box->isHitTestable = true;
    }
    std::array<Ref<>, 4> discs;
    for (int weight = 1; weight <= 4; ++weight)
        discs[weight - 1] = named(fmt::format("disc_{}", weight),
                                  tower->add<Image>(File(fmt::format("imgAdd/games/disc_{}.png", weight)),
                                                    Frame{0, 0, 70.f + 40 * weight, 64}));
    game_ = hanoi::cont(context, engine_, {.waitAct = hanoi::waitActAfter}, board.frames, discs, board.buttons.in);

    // A click for each pick and each move, and a cheer for a finished tower.
    auto told = label(*g_items, {1100, 300}, "", 26);
    auto before = std::make_shared<std::pair<int, bool>>(0, true);
    timerStash.every("hanoiDoneID", 20ms, [this, told, before] {
        if (!game_)
            return;
        const std::pair now{game_->hanoiPick, game_->hanoiPlayAvail};
        if ((now.first != 0 && before->first == 0) || (!now.second && before->second))
            context.sounds.click_sound();
        *before = now;
        if (!game_->hanoiPlayAvail)
            return;
        const bool done = game_->on(hanoi::Peg::middle).size() == 4 || game_->on(hanoi::Peg::right).size() == 4;
        if (done && told->text.empty()) {
            told->text = "Well done!";
            context.sounds.good_sound();
            emitterMake(emitters, "imgAdd/sampler/sparkle", {1100, 380}, g_items);
        }
    });
}

} // namespace sampler
