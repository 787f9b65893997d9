/*
 * Assembles the older result board and plays its entrance. The constructor fills the submit button
 * and `good_set`, hands the three exit buttons to `finishBoard`, and ends with `good_ready`, which
 * parks the pieces transparent and out of place. `good_pop` later starts every entrance at once,
 * each with its own delay, so the sequence lives in those delay numbers and not in callbacks.
 * `slots_` and `stars_` share one index: star n belongs to slot n.
 */
#include "codes/code_3_backUp/code_3_backUp.h"

#include <cmath>

namespace app {

namespace {

constexpr Point boardCentre{672, 506};

constexpr QuizLook look{.alert = {672, 607, 510, 130},
                        .good_ment = boardCentre,
                        .coverAlpha = 0.7f,
                        .coverShrinks = true,
                        .hasHome = false,
                        .btn_back = {173, 62},
                        .checkMark = {27, 27},
                        .checkMarkOffset = {0, 0},
                        .checkMarkOnTop = true,
                        .writesHistory = false};

} // namespace

QuizScreen_backUp::QuizScreen_backUp(Page& shown, QuizItems_backUp& items)
    : QuizBase(shown, items, look),
      layout_(items), slots_{items.good_star_1b, items.good_star_2b, items.good_star_3b}, stars_{items.good_star_1,
                                                                                                 items.good_star_2,
                                                                                                 items.good_star_3} {
    // Scaled inside the button, which springs back to full size after every press.
    const auto submit_body = named("submit_body", g_submit->add<Group>());
    const Ref<Image> submit_off = items.submit_off;
    items.submit_on->isVisible = false;
    submit_body->insert(submit_off);
    submit_body->insert(items.submit_on);
    // The label, the body and the button all take their place from `submit_off`, so moving that
    // picture in the layout moves the three together.
    named("submit_label", submit_body->add<Text>("제출", submit_off->position() - Point{0, 5},
                                                 TextStyle{.font = font_family.normal,
                                                           .size = 25,
                                                           .align = Align::center,
                                                           .width = submit_off->size().width},
                                                 inkColor));
    submit_body->anchorChildren = true;
    submit_body->moveTo(submit_off->position());
    submit_body->setScale(0.7f);
    g_submit->moveTo(submit_off->position());

    good_ment_g->insert(items.good_board);
    good_ment_g->insert(good_ment);
    // Insertion order is drawing order: each slot picture goes in just before its star, so the
    // star covers it.
    for (const auto& member :
         {items.good_back, items.good_back_2, items.good_star_1b, items.good_star_1, items.good_star_2b,
          items.good_star_2, items.good_star_3b, items.good_star_3, items.good_replay, items.good_main,
          items.good_video, items.good_cha_1, items.good_cha_2})
        good_set->insert(member);
    finishBoard(items.good_replay, items.good_video, items.good_main);
    // Has to stay last, because it takes the positions the pieces have now as the ones to come
    // back to.
    good_ready();
}

/// Every piece waits, displaced and transparent, for `good_pop` to bring it to rest.
void QuizScreen_backUp::good_ready() {
    // `ready` comes before any change to the object: the moves in `good_pop` name no destination,
    // so they depend on the state noted here.
    const auto displace = [this](const Ref<>& object, Point by, float rotation = 0) {
        TBT.ready(object);
        object->moveTo(object->position() + by);
        object->rotation = rotation;
        object->alpha = 0;
    };
    displace(good_set, {0, 100});
    good_set->alpha = 0;
    TBT.ready(good_ment_g);
    good_ment_g->alpha = 0;
    good_ment_g->setScale(0.5f);
    displace(layout_.good_cha_1, {0, 50}, 15);
    displace(layout_.good_cha_2, {0, 50}, -15);
    for (const auto& button : {layout_.good_replay, layout_.good_video, layout_.good_main})
        displace(button, {10, 0});
    // The offset cancels each slot's own position, so all three start at the board's centre and
    // fan out. A slot resting at (500, 400) is shifted by (172, 106) to (672, 506). They start
    // turned by 90, 0 and -90 degrees.
    for (int slot = 0; const auto& image : slots_) {
        displace(image, boardCentre - image->position(), std::array{90.f, 0.f, -90.f}[slot++]);
    }
    // The stars keep their places and only grow from half size.
    for (const auto& star : stars_) {
        TBT.ready(star);
        star->alpha = 0;
        star->setScale(0.5f);
    }
    timerStash.every("blink_back_2ID", 10ms, [this] { blink_back_2(); });
}

/// Shown and hidden in turns of a quarter of pi seconds.
void QuizScreen_backUp::blink_back_2() {
    // Visibility is worked out from the clock instead of being toggled, so a late or skipped tick
    // cannot upset the rhythm.
    const double seconds = std::chrono::duration<double>(context.engine.scheduler.now()).count();
    layout_.good_back_2->isVisible = std::sin(4 * seconds) > 0;
}

void QuizScreen_backUp::good_pop(int score) {
    const auto comeIn = [this](const Ref<>& object, Milliseconds start, Milliseconds length, Ease ease) {
        TBT.move(object, {{.t = length, .e = ease, .d = start}});
    };
    comeIn(g_good, 0ms, 500ms, Ease::outQuad);
    comeIn(good_set, 500ms, 500ms, Ease::outBack);
    comeIn(good_ment_g, 800ms, 300ms, Ease::outBack);
    comeIn(layout_.good_cha_1, 1100ms, 500ms, Ease::outElastic);
    comeIn(layout_.good_cha_2, 1300ms, 500ms, Ease::outElastic);
    soundOfScore(score, 1400ms);
    // The slots start at 1400, 1500 and 1600 ms, the first together with the sound, and have
    // landed by 2100 ms, just before the first star.
    for (int slot = 0; slot < questionCount; ++slot)
        comeIn(slots_[slot], 1400ms + slot * 100ms, 500ms, Ease::outQuad);
    // `score` indexes `stars_`, so it must not exceed 3. A score of 2 starts stars at 2200 and
    // 2300 ms and leaves the third transparent; 0 starts none.
    for (int star = 0; star < score; ++star)
        comeIn(stars_[star], 2200ms + star * 100ms, 500ms, Ease::outElastic);
    // Even the third star has settled by 2900 ms, so the buttons come in after all the others, at
    // 3300, 3400 and 3500 ms.
    for (int button = 0; const auto& image : {layout_.good_replay, layout_.good_video, layout_.good_main})
        comeIn(image, 3300ms + button++ * 100ms, 500ms, Ease::outQuad);
}

} // namespace app
