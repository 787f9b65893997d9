// A bee whose flight is a timeline: it flies in once (the stream), then loops over the flowers for ever (the repeat),
// and a tap on it plays its touch segment, a loop-the-loop, before it goes back to its round.
#include "engine/display/rect.h"
#include "sampler/pages/pages.h"

namespace sampler {

TimelinePage::TimelinePage(Page& shown, PageItems&)
    : SamplerScreen(shown, "Timeline keyframes", "Tap the bee while it flies its round") {
    g_items->add<Rect>(Frame{W / 2, 690, W - 60, 160}, Color::hex(0x8cc06a), 18);
    for (const float x : {380.f, 640.f, 900.f}) {
        g_items->add<Rect>(Frame{x, 600, 8, 60}, Color::hex(0x4f8a3c));
        g_items->add<Circle>(Point{x, 550}, 30.f, Color::hex(0xe2683f));
    }
    auto bee = named("bee", g_items->add<Circle>(Point{100, 260}, 30.f, Color::hex(0xf2b632)));
    auto wing = named("wing", g_items->add<Circle>(Point{100, 226}, 16.f, Color::hex(0xf4f1e8)));
    auto count = label(*g_items, {640, 720}, "loops: 0");
    auto loops = std::make_shared<int>(0);

    // Offsets from where the bee stands now; the wing flies with it, 34 above.
    const std::vector<Keyframe> flight{
        {.t = 0ms, .key = SegmentKey::stream},
        {.t = 900ms, .x = 280, .y = 200, .e = EaseCode::oq},
        {.t = 700ms, .x = 540, .y = 180, .r = 10, .e = EaseCode::io, .key = SegmentKey::repeat},
        {.t = 700ms, .x = 800, .y = 200, .r = -10, .e = EaseCode::io},
        {.t = 900ms, .x = 280, .y = 200, .e = EaseCode::io},
        {.t = 300ms, .x = 280, .y = 60, .xS = 1.3f, .yS = 1.3f, .e = EaseCode::oba, .key = SegmentKey::touch},
        {.t = 400ms, .x = 380, .y = 0, .r = 360, .e = EaseCode::io},
        {.t = 400ms, .x = 280, .y = 200, .r = 720, .e = EaseCode::ob},
    };
    std::vector<Keyframe> wingFlight = flight;
    for (auto& keyframe : wingFlight) {
        keyframe.y = keyframe.y.value_or(0) - 34;
        keyframe.key.reset();
    }
    timeline_->name = "bee";
    FlashAniAuto::moveAllMaker(
        *timeline_, {{.objects = {{.object = bee, .keyframes = flight}, {.object = wing, .keyframes = wingFlight}}}});
    timeline_->moveAllFuncs = FlashAniAuto::moveAllFuncsMaker(*timeline_);
    bee->attach<TimelineLeader>().addFuncs = [count, loops] { count->text = fmt::format("loops: {}", ++*loops); };
    FlashAniAuto::update(context, timeline_);
    FlashAniAuto::getMoveAuto(*timeline_);
}

} // namespace sampler
