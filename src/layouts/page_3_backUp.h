// The layout of page 3 for the older quiz, whose result board has two characters and three star slots.
#pragma once

#include "layouts/page_3.h"

namespace app {

// Adds the older board to the shared stage. Some names, such as good_board, also occur in
// QuizItems with other frames, so a change there does not carry over to here.
struct QuizItems_backUp : QuizStageItems {
    using QuizStageItems::QuizStageItems;

    Ref<Image> good_back = item("good_back", {672, 420, 720, 560});
    Ref<Image> good_back_2 = item("good_back_2", {672, 420, 720, 560});
    // The three b stars have exactly the frames of the three below. The slots are 120 apart, with
    // the middle one 36 higher.
    Ref<Image> good_star_1b = item("good_star_1b", {552, 356, 104, 100});
    Ref<Image> good_star_2b = item("good_star_2b", {672, 320, 104, 100});
    Ref<Image> good_star_3b = item("good_star_3b", {792, 356, 104, 100});
    Ref<Image> good_star_1 = item("good_star_1", {552, 356, 104, 100});
    Ref<Image> good_star_2 = item("good_star_2", {672, 320, 104, 100});
    Ref<Image> good_star_3 = item("good_star_3", {792, 356, 104, 100});
    Ref<Image> good_cha_1 = item("good_cha_1", {396, 486, 180, 250});
    Ref<Image> good_cha_2 = item("good_cha_2", {950, 496, 220, 200});
    Ref<Image> good_board = item("good_board", {672, 506, 498, 118});
    Ref<Image> good_replay = item("good_replay", {562, 618, 96, 96});
    Ref<Image> good_video = item("good_video", {672, 618, 96, 96});
    Ref<Image> good_main = item("good_main", {782, 618, 96, 96});
    // Both states have the same frame, so swapping one for the other moves nothing.
    Ref<Image> submit_off = item("submit_off", {980, 606, 160, 76});
    Ref<Image> submit_on = item("submit_on", {980, 606, 160, 76});
};

} // namespace app
