// The older form of the quiz: three spoken questions on the first tale of the shelf, and a result board that comes
// in piece by piece, with two characters and a star for every right answer.
#include "sampler/pages/quiz.h"

#include "app/page_frame.h"
#include "codes/code_3_backUp/code_3_backUp.h"

namespace sampler {

namespace {

/// Entered from the index as the app's quiz is entered from the shelf, so that Back leads back to where it came from
/// rather than asking to exit: the index keeps the shelf's number.
class OlderQuizScreen : public app::QuizScreen_backUp {
public:
    OlderQuizScreen(tolvank::Page& shown, app::QuizItems_backUp& items) : QuizScreen_backUp(shown, items) {
        context.navigation.backLeadsToMain();
    }
};

} // namespace

void defineOlderQuiz(tolvank::SharedContext& context, int number) {
    app::definePage<app::QuizItems_backUp, OlderQuizScreen>(context, number);
}

} // namespace sampler
