// The older form of the quiz, which no page loads: the same questions, with a labelled submit button, no Home button,
// and a result board that comes in piece by piece, with two characters and three star slots.
#pragma once

#include "codes/code_3/quiz_base.h"
#include "layouts/page_3_backUp.h"

namespace app {

class QuizScreen_backUp : public QuizBase {
public:
    QuizScreen_backUp(Page& shown, QuizItems_backUp& items);

private:
    void good_ready();
    void blink_back_2();
    void good_pop(int score) override;

    QuizItems_backUp& layout_;
    std::array<Ref<Image>, questionCount> slots_;
    std::array<Ref<Image>, questionCount> stars_;
};

} // namespace app
