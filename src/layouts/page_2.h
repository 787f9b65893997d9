// The layout of page 2, the story reader.
#pragma once

#include "tolvankBase/services/page.h"

namespace app {

using namespace tolvank;

// The initialisers run in the order of declaration, so moving a line changes the order in which
// item() is called. A frame holds the centre's x and y, then width and height.
struct ReaderItems : PageItems {
    using PageItems::PageItems;

    Ref<Image> background = item("background", {640, 400, 1280, 800});
    Ref<Image> study_line = item("study_line", {640, 385, 1027, 378}, 0.2f);
    Ref<Image> naration_back = item("naration_back", {640, 695, 1280, 210});
    // Reaches from x -1 to 245 and from y -13 to 655, so it overlaps the screen's left and top
    // edges.
    Ref<Image> curtain_left = item("curtain_left", {122, 321, 246, 668});
    Ref<Image> curtain_right = item("curtain_right", {1159, 321, 244, 668});
    Ref<Image> ind_txt_h = item("ind_txt_h", {641, 562, 798, 56});
    Ref<Image> ind_txt_b = item("ind_txt_b", {286, 561, 78, 42});
    Ref<Image> full_barR = item("full_barR", {1236, 400, 88, 800});
    Ref<Image> full_barL = item("full_barL", {44, 400, 88, 800});
    Ref<Image> full_light = item("full_light", {44, 308, 90, 88}, 26 / 255.f);
    // Spans x 88 to 1192, which is just the gap between the two side bars of 88 each.
    Ref<Image> full_barBack = item("full_barBack", {640, 768, 1104, 64});
    Ref<Image> full_bar = item("full_bar", {134, 763, 78, 42});
    Ref<Image> btn_record = item("btn_record", {1208, 62, 74, 70});
};

} // namespace app
