#include "tolvankBase/book/pageCurl.h"

namespace tolvank::pageCurl {
namespace {

constexpr float shadowWidth = 50;

File pictureFile(std::string_view prefix, int number, bool background) {
    if (background)
        return File{"imgAdd/background.png"};
    return File{fmt::format("imgAdd/{}_{}.png", prefix, number)};
}

Ref<Container> clip(Group& group) {
    auto made = group.add<Container>(wholeScreen);
    made->moveTo({});
    made->anchorX = made->anchorY = 0;
    return made;
}

/// Only the stretch from `left` to `right` of the group shows.
void cutTo(Container& clip, float left, float right) {
    clip.width = std::max(right - left, 1.f);
    clip.anchorX = -left / clip.width;
}

Ref<Image> picture(Group& group, const File& file, Point at, std::string name) {
    auto made = named(std::move(name), group.add<Image>(file, Frame{at.x, at.y, W, H}));
    made->attach<CornerTarget>();
    return made;
}

void easeCorners(Shape& picture) {
    const CornerTarget* target = picture.attached<CornerTarget>();
    if (!target)
        return;
    for (size_t k = 0; k < picture.path.size(); ++k)
        picture.path[k] = picture.path[k] + (target->offsets[k] - picture.path[k]) * target->swipeSpeed;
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
    curl.front = picture(*curl.frontClip, file, screenCentre, "page_1");
    curl.backFaceClip = clip(group);
    curl.backFace = picture(*curl.backFaceClip, file, {W + W / 2, H / 2}, "page_2");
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
    easeCorners(*curl.front);
    easeCorners(*curl.backFace);
    // The underside's leading corner has travelled v; the fold lies halfway, where both masks end.
    const float v = curl.backFace->path[3].x + W;
    curl.front->maskX = 20 + v / 2;
    curl.backFace->maskX = 20 + v / 2 - W;
    const float fold = W + 20 + v / 2; // the masks' edge on the screen
    if (curl.frontClip && curl.backFaceClip) {
        float edge = fold;
        for (size_t k = 0; k < 4; ++k) // the underside's far edge, the leftmost of its corners
            edge = std::min(edge, (k < 2 ? W : 2 * W) + curl.backFace->path[k].x);
        cutTo(*curl.frontClip, 0, fold);
        cutTo(*curl.backFaceClip, std::max(edge, 0.f), fold);
    }
    if (!curl.shadow)
        return;
    const float turned = std::max(0.f, W - fold);
    const float width = std::min(90.f, 10 + turned * 0.12f);
    curl.shadow->isVisible = turned > 1 && fold > 0;
    curl.shadow->alpha = 0.85f * std::min(1.f, turned / 40) * std::clamp(fold / 80, 0.f, 1.f);
    curl.shadow->xScale = width / shadowWidth;
    curl.shadow->x = fold + width / 2;
}

} // namespace tolvank::pageCurl
