// The quiz: three questions on the current book, and a result board of stars that shows at once.
#pragma once

#include "codes/code_3/quiz_base.h"

namespace app {

class QuizScreen : public QuizBase {
public:
    QuizScreen(Page& shown, QuizItems& items);

private:
    void good_pop(int score) override;

    QuizItems& layout_;
};

} // namespace app
