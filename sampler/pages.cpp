#include "sampler/pages.h"

#include "sampler/pages/book.h"
#include "sampler/pages/pages.h"

namespace sampler {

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
        {"puzzle", "Strip puzzle", &definePlain<PuzzlePage>},
        {"cards", "Pair-matching cards", &definePlain<CardsPage>},
        {"curl", "Page curl", &definePlain<CurlPage>},
        {"book", "Page turning", &definePlain<BookPage>},
    };
    return pages;
}

} // namespace sampler
