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

QuizScreen::QuizScreen(Page& shown, QuizItems& items) : QuizBase(shown, items, look), items_(items) {
    g_submit->insert(items.submit);
    g_submit->moveTo(items.submit->position());
    for (const auto& member :
         {items.backlight_2,  items.backlight_1,   items.starbarC_good, items.starC_good,   items.starbarL_good,
          items.starL_good,   items.starbarR_good, items.starR_good,    items.starbarC_bad, items.starC_bad,
          items.starbarR_bad, items.starR_bad,     items.starbarL_bad,  items.starL_bad,    items.char_star_3,
          items.char_star_2,  items.char_star_1,   items.char_star_0,   items.good_board,   items.good_replay,
          items.good_video,   items.good_main}) {
        good_set->insert(member);
        member->alpha = 0;
    }
    finishBoard(items.good_replay, items.good_video, items.good_main);
}

/// Everything at once: the character of the score, a good star for each right answer and a bad one for the rest.
void QuizScreen::good_pop(int score) {
    soundOfScore(score, 300ms);
    g_good->alpha = 1;
    for (const auto& shown : {items_.backlight_2, items_.backlight_1, items_.good_board, items_.good_replay,
                              items_.good_video, items_.good_main})
        shown->alpha = 1;
    const std::array characters{items_.char_star_0, items_.char_star_1, items_.char_star_2, items_.char_star_3};
    characters[score]->alpha = 1;

    const struct {
        Ref<Image> goodBar, goodStar, badBar, badStar;
    } places[] = {{items_.starbarL_good, items_.starL_good, items_.starbarL_bad, items_.starL_bad},
                  {items_.starbarC_good, items_.starC_good, items_.starbarC_bad, items_.starC_bad},
                  {items_.starbarR_good, items_.starR_good, items_.starbarR_bad, items_.starR_bad}};
    for (int place = 0; const auto& [goodBar, goodStar, badBar, badStar] : places) {
        const bool good = place++ < score;
        for (const auto& image : {goodBar, goodStar})
            image->alpha = good ? 1 : 0;
        for (const auto& image : {badBar, badStar})
            image->alpha = good ? 0 : 1;
    }
}

} // namespace app
