// A fox skeleton that wags for ever; "Hop" queues a hop and then the wag again, "Turn" mirrors it, "Slow" halves its
// pace. Sparkles rise from a particle file beside it.
#include "engine/display/rect.h"
#include "sampler/pages/pages.h"
#include "tolvankBase/figures/particleDesigner.h"

namespace sampler {

SkeletonPage::SkeletonPage(Page& shown, PageItems&)
    : SamplerScreen(shown, "Skeleton and particles", "Hop, Turn and Slow drive the fox") {
    // A soft shadow where the feet stand.
    g_items->add<Rect>(Frame{640, 555, 200, 22}, Color::hex(0x4a3028), 11)->alpha = 0.15f;
    auto stand = g_items->add<Group>();
    auto fox = skeletons_.getSkeleton("fox", File("imgAdd/sampler/fox_"), *stand);
    stand->moveTo({640, 480});
    if (fox) {
        skeletons_.setMix("fox", "wag", "hop", Seconds(0.15));
        skeletons_.setMix("fox", "hop", "wag", Seconds(0.15));
        skeletons_.playAnim("fox", "wag", true, true);
    }
    if (auto sparkles = newEmitter(*g_items, context.engine.files, File("imgAdd/sampler/sparkle.json"), context.log))
        sparkles->moveTo({300, 560});

    auto flipped = std::make_shared<bool>(false);
    auto slow = std::make_shared<bool>(false);
    button(*g_items, {440, 680}, "Hop", [this] {
        skeletons_.playAnim("fox", "hop", false, false);
        skeletons_.playAnim("fox", "wag", true, true);
    });
    button(*g_items, {640, 680}, "Turn",
           [this, flipped] { skeletons_.setProperty("fox", {.flipX = *flipped = !*flipped}); });
    button(*g_items, {840, 680}, "Slow", [this, slow] { skeletons_.setSpeed("fox", (*slow = !*slow) ? 2000 : 1000); });
}

} // namespace sampler
