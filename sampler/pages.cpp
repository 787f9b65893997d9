#include "sampler/pages.h"

#include "sampler/pages/pages.h"

namespace sampler {

const std::vector<SamplerPage>& samplerPages() {
    static const std::vector<SamplerPage> pages{
        {"easing", "Easing curves", &definePlain<EasingPage>},
        {"tweens", "Tweens and force", &definePlain<TweenPage>},
        {"reveal", "Scroll-linked reveal", &definePlain<RevealPage>},
        {"timeline", "Timeline keyframes", &definePlain<TimelinePage>},
        {"swipe", "Swipe scrubbing", &definePlain<SwipePage>},
        {"handle", "Drag-to-keyframe handle", &definePlain<HandlePage>},
    };
    return pages;
}

} // namespace sampler
