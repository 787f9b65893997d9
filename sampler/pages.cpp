/*
 * Holds the table of sampler pages and derives from it the numbers under which they are defined
 * and opened. The index, the command line and defineAll() all go from a place in the table to a
 * number through pageNumber(), so they agree as long as none works out a number by itself. A row's
 * define function then ties that number to a screen.
 */
#include "sampler/pages.h"

#include "codes/code_4/code_4.h"
#include "sampler/index.h"
#include "sampler/pages/bars.h"
#include "sampler/pages/book.h"
#include "sampler/pages/pages.h"
#include "sampler/pages/quiz.h"
#include "sampler/pages/taleBook.h"
#include "tolvankBase/services/navigation.h"

namespace sampler {

// Built on the first call and then kept, so the returned reference and the views into its literals
// stay valid. The order of the rows sets both the place on the index and the number: a row put in
// the middle shifts the numbers of the rows after it, except one with a role.
const std::vector<SamplerPage>& samplerPages() {
    static const std::vector<SamplerPage> pages{
        {"easing", "Easing curves", &definePlain<EasingPage>},
        {"tweens", "Tweens and force", &definePlain<TweenPage>},
        {"reveal", "Scroll-linked reveal", &definePlain<RevealPage>},
        {"drag", "Drag and tilt", &definePlain<DragPage>},
        {"pinch", "Pinch zoom", &definePlain<PinchPage>},
        {"physics", "Physics", &definePlain<PhysicsPage>},
        {"grid", "Grid and masks", &definePlain<GridPage>},
        {"digits", "Digit dots", &definePlain<DigitsPage>},
        {"sprites", "Sprites", &definePlain<SpritesPage>},
        {"skeleton", "Skeleton, particles", &definePlain<SkeletonPage>},
        {"timeline", "Timeline keyframes", &definePlain<TimelinePage>},
        {"swipe", "Swipe scrubbing", &definePlain<SwipePage>},
        {"handle", "Drag-to-keyframe handle", &definePlain<HandlePage>},
        {"door", "Door", &definePlain<DoorPage>},
        {"hanoi", "Tower of Hanoi", &definePlain<HanoiPage>},
        {"swipebox", "Swipe box", &definePlain<SwipeBoxPage>},
        {"puzzle", "Strip puzzle", &definePlain<RowPuzzlePage>},
        {"puzzle_column", "Strip puzzle, column", &definePlain<ColumnPuzzlePage>},
        {"puzzle_grid", "Strip puzzle, grid", &definePlain<GridPuzzlePage>},
        {"cards", "Pair-matching cards", &definePlain<CardsPage>},
        {"quiz_older", "Older quiz", &defineOlderQuiz, tolvank::pageName::quiz},
        {"bar", "Control bar", &definePlain<BarPage>},
        {"olderbar", "Older bar", &definePlain<OlderBarPage>},
        {"curl", "Page curl", &definePlain<CurlPage>},
        {"book", "Page turning", &definePlain<BookPage>},
        {"talebook_bar", "Picture book, control bar", &definePlain<TaleBookBarPage>},
        {"talebook_turn", "Picture book, older bar", &definePlain<TaleBookTurnPage>},
    };
    return pages;
}

// A page without a role is numbered by its place: "easing" at place 0 gets download + 1. The older
// quiz at place 20 has a role, so it gets pageName::quiz and download + 21 stays unused; "bar"
// after it still gets download + 22. A place past the end makes at() throw.
int pageNumber(std::size_t place) {
    constexpr int firstOwn = tolvank::pageName::download + 1;
    const SamplerPage& page = samplerPages().at(place);
    return page.role != 0 ? page.role : firstOwn + static_cast<int>(place);
}

void defineAll(tolvank::SharedContext& context) {
    const auto& pages = samplerPages();
    for (std::size_t i = 0; i < pages.size(); ++i)
        pages[i].define(context, pageNumber(i));
    // The sampler has no reader: the quiz's way to the tale leads to the index, as Home does. A language change goes
    // through the reload page back to the quiz.
    definePlain<IndexScreen>(context, tolvank::pageName::video);
    app::definePage<app::ReloadItems, app::ReloadScreen>(context, tolvank::pageName::reLoad);
}

} // namespace sampler
