#include "tolvankBase/book/pageCurl.h"

namespace tolvank::pageCurl {
namespace {

constexpr float shadowWidth = 50;
/// The curl's tick; what it moves glides there over the tick, so that frames between two ticks see no steps.
constexpr Milliseconds tick{10};

void glide(Tweens& tweens, const Ref<>& object, Tween tween) {
    tweens.cancelAll(object);
    tween.duration = tick;
    tweens.start(object, tween);
}

File pictureFile(std::string_view prefix, int number, bool background) {
    if (background)
        return File{"imgAdd/background.png"};
    return File{fmt::format("imgAdd/{}_{}.png", prefix, number)};
}

/// How far the cut at the fold may move in one tick before the box's left edge, which does not glide, could show.
constexpr float slack = 200;

/// A box whose right edge stands at its position, and inside it a group that stands back by as much, so that what
/// the group holds keeps its place in the curl's group whatever the box does.
CurlClip clip(Group& group) {
    auto box = group.add<Container>(Frame{W, 0, W + slack, H});
    box->anchorX = 1;
    box->anchorY = 0;
    auto inside = box->add<Group>();
    inside->x = -W;
    return {box, inside};
}

/// Over the next tick, the box's right edge glides to `right`; its left edge goes to `left` at once, less the slack.
void cutTo(Tweens& tweens, const CurlClip& clip, float left, float right) {
    if (!clip.box || !clip.inside)
        return;
    clip.box->width = std::max(right - left, 0.f) + slack;
    glide(tweens, clip.box, {.x = right});
    glide(tweens, clip.inside, {.x = -right});
}

Ref<Image> picture(Group& group, const File& file, Point at, std::string_view name) {
    auto made = named(std::move(name), group.add<Image>(file, Frame{at.x, at.y, W, H}));
    made->attach<CornerTarget>();
    return made;
}

/// Where the corners go in this tick: `swipeSpeed` of the way to their targets. They glide there.
Quad easeCorners(Tweens& tweens, const Ref<Image>& picture) {
    const CornerTarget* target = picture->attached<CornerTarget>();
    if (!target)
        return picture->path;
    Quad eased = picture->path;
    for (size_t k = 0; k < eased.size(); ++k)
        eased[k] = eased[k] + (target->offsets[k] - eased[k]) * target->swipeSpeed;
    glide(tweens, picture, {.path = eased});
    return eased;
}

} // namespace

CurlEntry entryOf(int page, int beforePage) {
    if (beforePage == 0)
        return CurlEntry::first;
    if (page == beforePage)
        return CurlEntry::again;
    return page < beforePage ? CurlEntry::backwards : CurlEntry::forwards;
}

int frontNumber(int page, int beforePage) {
    switch (entryOf(page, beforePage)) {
    case CurlEntry::first: return 1;
    case CurlEntry::forwards: return page - 1;
    case CurlEntry::backwards:
    case CurlEntry::again: return page;
    }
    return page;
}

CornerFollow followData() {
    // Corners in the order top-left, bottom-left, bottom-right, top-right; cut 1 flat, cut 2 turned over.
    return {{
        {Quad{{{0, 0}, {0, 739}, {1280, 739}, {1282, 0}}}, Quad{{{0, 0}, {0, 739}, {1282, 500}, {1282, -253}}}},
        {Quad{{{2564, 0}, {2564, 739}, {1280, 739}, {1282, 0}}},
         Quad{{{-98, 0}, {-98, 739}, {-1380, 473}, {-1380, -280}}}},
    }};
}

CurlTable make(SharedContext& context, Group& group, std::string_view prefix, const CornerFollow& data, int page,
               bool background) {
    const int beforePage = context.book.beforePage;
    const File file = pictureFile(prefix, frontNumber(page, beforePage), background);
    CurlTable curl;
    curl.shadow = group.add<Image>(File{"imgAdd/shadow.png"}, Frame{W + shadowWidth / 2, H / 2, shadowWidth, H});
    curl.shadow->isVisible = false;
    curl.frontClip = clip(group);
    curl.front = picture(*curl.frontClip.inside, file, screenCentre, "page_1");
    curl.backFaceClip = clip(group);
    curl.backFace = picture(*curl.backFaceClip.inside, file, {W + W / 2, H / 2}, "page_2");
    if (entryOf(page, beforePage) == CurlEntry::backwards) {
        curl.prev =
            named("page_prev", group.add<Image>(pictureFile(prefix, page + 1, background), Frame{W / 2, 369, W, H}));
        curl.prev->toBack();
    }
    curl.dragBack = named("dragBack", group.add<Rect>(Frame{W / 2, H / 2, 100, 100}, Color{0.1f, 0.1f, 0.1f}));
    curl.dragBack->isVisible = false;
    curl.dragBack->attach<DragHandle>(DragHandle{
        .follow_group = {curl.front, curl.backFace},
        .follow_data = data,
        .drag_way = DragWay::X,
        .drag_ladder = drag_ladder,
        .howManyStep = howManyStep,
    });
    return curl;
}

SharedAniData ani_curl(const std::function<void()>& began, const std::function<void()>& moved,
                       const std::function<void()>& end) {
    const auto step = [&](EaseCode e, Milliseconds t, float x, const std::function<void()>& one) {
        return AniStep{.e = e, .t = t, .x = x, .ons = began, .onm = moved, .one = one};
    };
    return std::make_shared<AniData>(AniData{
        .aniStream = {{.name = "prev", .first = 1, .last = 1, .repeats = 1},
                      {.name = "next", .first = 3, .last = 4, .repeats = 0}},
        .steps =
            {
                step(EaseCode::l, 1000ms, -drag_ladder - 0.1f, end),
                step(EaseCode::l, 1000ms, drag_ladder + 0.1f, end),
                step(EaseCode::o, 2000ms, drag_ladder / -20 - 0.1f, {}),
                step(EaseCode::o, 2000ms, drag_ladder / 20 + 0.1f, {}),
            },
    });
}

void pageCurl_tick(const CurlTable& curl) {
    if (!curl.front || !curl.backFace)
        return;
    Tweens& tweens = curl.front->display().tweens();
    easeCorners(tweens, curl.front);
    const Quad underside = easeCorners(tweens, curl.backFace);
    // The underside's leading corner has travelled v; the fold lies halfway, where both masks end, 20 px over it.
    const float v = underside[3].x + W;
    curl.front->maskX = 20 + v / 2;
    curl.backFace->maskX = 20 + v / 2 - W;
    const float fold = W + v / 2;
    float edge = fold;
    for (size_t k = 0; k < 4; ++k) // the underside's far edge, the leftmost of its corners
        edge = std::min(edge, (k < 2 ? W : 2 * W) + underside[k].x);
    // The boxes cut both pictures at the fold, just within the masks, and glide with it.
    cutTo(tweens, curl.frontClip, 0, fold);
    cutTo(tweens, curl.backFaceClip, std::max(edge, 0.f), fold);
    if (!curl.shadow)
        return;
    const float turned = std::max(0.f, W - fold);
    const float width = std::min(90.f, 10 + turned * 0.12f);
    curl.shadow->isVisible = turned > 1 && fold > 0;
    glide(tweens, curl.shadow,
          {.x = fold + width / 2,
           .xScale = width / shadowWidth,
           .alpha = 0.85f * std::min(1.f, turned / 40) * std::clamp(fold / 80, 0.f, 1.f)});
}

} // namespace tolvank::pageCurl
