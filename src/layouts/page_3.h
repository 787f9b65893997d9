// The layout of page 3, the quiz.
#pragma once

#include "tolvankBase/services/page.h"

namespace app {

using namespace tolvank;

/// The stage and the arrows, which every form of the quiz lays out first and leaves in the view.
struct QuizStageItems : PageItems {
    using PageItems::PageItems;

    // Frames are given by their centre: 640, 400 with 1280 x 800 covers x 0 to 1280 and y 0 to
    // 800.
    Ref<Image> board_back = item("board_back", {640, 400, 1280, 800});
    Ref<Image> board = item("board", {639, 459, 1056, 682});
    Ref<Image> item_1_2 = item("item_1_2", {623, 801, 774, 172});
    // Runs from y 598 to 970, so its lower part hangs below the screen's 800.
    Ref<Image> item_1_1 = item("item_1_1", {639, 784, 1278, 372});
    Ref<Image> btn_prev = item("btn_prev", {302, 606, 90, 92});
    Ref<Image> btn_next = item("btn_next", {980, 606, 90, 92});
};

// The base is constructed first, so the stage's items exist before those of the result board.
struct QuizItems : QuizStageItems {
    using QuizStageItems::QuizStageItems;

    // Shares its centre with btn_next and covers it entirely, being 100 x 98 over 90 x 92.
    Ref<Image> submit = item("submit", {980, 606, 100, 98});
    Ref<Image> backlight_2 = item("backlight_2", {639, 417, 720, 720});
    Ref<Image> backlight_1 = item("backlight_1", {638, 417, 732, 732}, 130 / 255.f);
    // A bar and its star share their outer edges: here both start at y 178, and the left pair at x
    // 418, y 233. Move them together.
    Ref<Image> starbarC_good = item("starbarC_good", {640, 325, 114, 294});
    Ref<Image> starC_good = item("starC_good", {640, 233, 114, 110});
    Ref<Image> starbarL_good = item("starbarL_good", {531, 360, 226, 254});
    Ref<Image> starL_good = item("starL_good", {473, 290, 110, 114});
    Ref<Image> starbarR_good = item("starbarR_good", {745, 360, 226, 254});
    Ref<Image> starR_good = item("starR_good", {803, 290, 110, 114});
    // The bad bars are shorter but keep the top of the good ones: 290 - 112 and 325 - 147 both
    // give 178.
    Ref<Image> starbarC_bad = item("starbarC_bad", {640, 290, 114, 224});
    Ref<Image> starC_bad = item("starC_bad", {640, 233, 114, 110});
    Ref<Image> starbarR_bad = item("starbarR_bad", {773, 328, 168, 190});
    Ref<Image> starR_bad = item("starR_bad", {803, 290, 110, 114});
    Ref<Image> starbarL_bad = item("starbarL_bad", {502, 328, 168, 190});
    Ref<Image> starL_bad = item("starL_bad", {473, 290, 110, 114});
    // The four characters differ in height but stand on one line: 337 + 117, 356 + 98 and 366 + 88
    // are 454, and 368 + 87 is 455.
    Ref<Image> char_star_3 = item("char_star_3", {640, 337, 174, 234});
    Ref<Image> char_star_2 = item("char_star_2", {640, 356, 174, 196});
    Ref<Image> char_star_1 = item("char_star_1", {640, 366, 148, 176});
    Ref<Image> char_star_0 = item("char_star_0", {640, 368, 142, 174});
    Ref<Image> good_board = item("good_board", {636, 470, 498, 118});
    Ref<Image> good_replay = item("good_replay", {528, 601, 96, 96});
    Ref<Image> good_video = item("good_video", {638, 601, 96, 96});
    Ref<Image> good_main = item("good_main", {748, 601, 96, 96});
};

} // namespace app
