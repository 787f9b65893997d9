// The older form of the quiz: three spoken questions on the first tale of the shelf, and a result board that comes
// in piece by piece, with two characters and a star for every right answer.
#include "sampler/pages/quiz.h"

#include "app/page_frame.h"
#include "codes/code_3_backUp/code_3_backUp.h"

namespace sampler {

void defineOlderQuiz(tolvank::SharedContext& context, int number) {
    app::definePage<app::QuizItems_backUp, app::QuizScreen_backUp>(context, number);
}

} // namespace sampler
