/*
 * Gives the shared quiz its look and its result board. The constructor puts the board's pictures
 * into `good_set`, fully transparent, and `good_pop` later raises the alpha of those that fit the
 * score. Questions, answers and leaving the page are handled by `QuizBase`, which calls `good_pop`
 * with the score after a submit.
 */
#include "codes/code_3/code_3.h"

namespace app {

namespace {

constexpr QuizLook look{.alert = {636, 608, 498, 118},
                        .good_ment = {636, 470},
                        .coverAlpha = 0.9f,
                        .coverShrinks = false,
                        .hasHome = true,
                        .btn_back = {93, 62},
                        .checkMark = {97, 64},
                        .checkMarkOffset = {20, -22},
                        .checkMarkOnTop = false,
                        .writesHistory = true};

} // namespace

QuizScreen::QuizScreen(Page& shown, QuizItems& items) : QuizBase(shown, items, look), layout_(items) {
    g_submit->insert(items.submit);
    g_submit->moveTo(items.submit->position());
    // The pictures go in from back to front, so the backlights come first and the buttons last.
    // Each starts transparent and stays so until `good_pop`.
    for (const auto& member :
         {items.backlight_2,  items.backlight_1,   items.starbarC_good, items.starC_good,   items.starbarL_good,
          items.starL_good,   items.starbarR_good, items.starR_good,    items.starbarC_bad, items.starC_bad,
          items.starbarR_bad, items.starR_bad,     items.starbarL_bad,  items.starL_bad,    items.char_star_3,
          items.char_star_2,  items.char_star_1,   items.char_star_0,   items.good_board,   items.good_replay,
          items.good_video,   items.good_main}) {
        good_set->insert(member);
        member->alpha = 0;
    }
    // Has to follow the loop, as it puts the ment group in after all the pictures.
    finishBoard(items.good_replay, items.good_video, items.good_main);
}

/// Everything at once: the character of the score, a good star for each right answer and a bad one for the rest.
void QuizScreen::good_pop(int score) {
    soundOfScore(score, 300ms);
    g_good->alpha = 1;
    for (const auto& shown : {layout_.backlight_2, layout_.backlight_1, layout_.good_board, layout_.good_replay,
                              layout_.good_video, layout_.good_main})
        shown->alpha = 1;
    // Ordered by score, because the score from 0 to 3 is the index.
    const std::array characters{layout_.char_star_0, layout_.char_star_1, layout_.char_star_2, layout_.char_star_3};
    characters[score]->alpha = 1;

    const struct {
        Ref<Image> goodBar, goodStar, badBar, badStar;
    } places[] = {{layout_.starbarL_good, layout_.starL_good, layout_.starbarL_bad, layout_.starL_bad},
                  {layout_.starbarC_good, layout_.starC_good, layout_.starbarC_bad, layout_.starC_bad},
                  {layout_.starbarR_good, layout_.starR_good, layout_.starbarR_bad, layout_.starR_bad}};
    // Places fill from the left: a score of 2 gives good stars at the left and centre and a bad
    // one at the right. Both kinds are set each time, so no place shows two stars.
    for (int place = 0; const auto& [goodBar, goodStar, badBar, badStar] : places) {
        const bool good = place++ < score;
        for (const auto& image : {goodBar, goodStar})
            image->alpha = good ? 1 : 0;
        for (const auto& image : {badBar, badStar})
            image->alpha = good ? 0 : 1;
    }
}

} // namespace app
