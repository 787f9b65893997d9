/*
 * Prepares the tween tables of the lights and small pictures and sets their starting looks; the
 * streams for lights and found pairs are left for others to play. Control comes back here when a
 * `found_` flight ends: its callback looks at the number of pairs found and, at eight, starts the
 * closing animation. That callback reads the page's state through references at that moment, so
 * `bigAni` has to be filled by then, though not yet at `init`.
 */
#include "tolvankBase/games/gallerys.h"

#include "tolvankBase/games/corners.h"
#include "tolvankBase/services/shared_context.h"

namespace tolvank::gallerys {

namespace {

SharedAniData lightTable() {
    // "now" pulses between a smaller, fainter look and the alpha 0.5 on which "show" ends, so it
    // can follow "show" without a jump. "hide" ends at scale 0.1 and alpha 0, the look that `init`
    // gives the lights.
    return std::make_shared<AniData>(AniData{
        .aniStream = {{.name = "show", .first = 1, .last = 1},
                      {.name = "now", .first = 2, .last = 3, .repeats = 0},
                      {.name = "hide", .first = 4, .last = 4}},
        .steps = {{.e = EaseCode::oba, .t = 500ms, .a = 0.5f},
                  {.e = EaseCode::oq, .t = 500ms, .xs = 0.8f, .ys = 0.8f, .a = 0.2f},
                  {.e = EaseCode::oq, .t = 500ms, .a = 0.5f},
                  {.e = EaseCode::oba, .t = 500ms, .xs = 0.1f, .ys = 0.1f, .a = 0}},
    });
}

/// When the eighth pair has flown in, every found picture wobbles in its slot and the cards leave.
void gameEndAni(const CardPage& page) {
    page.context.log("gameEndAni is activated");
    // Each landing calls this, so the first seven pairs normally stop here.
    if (page.state.answerGet != 8)
        return;
    for (const Ref<Shape>& picture : page.items.spritesS) {
        page.engine.init(picture).moreXY = true;
        // A separate draw for each picture gives a wait of 500 to 2500 ms, which keeps the eight
        // from wobbling in step.
        const int wait = page.context.engine.random.between(1, 5);
        page.engine.readyGo(picture, page.state.smallAni, "gameEnd", 500ms * wait);
    }
    const char* streams[] = {"ready_1", "ready_2", "ready_3", "ready_4"};
    for (std::size_t k = 0; k < 4; ++k)
        page.engine.readyGo(page.items.sprites[k], page.state.bigAni, streams[k]);
}

SharedAniData smallTable(const CardPage& page) {
    auto table = std::make_shared<AniData>();
    for (int k = 1; k <= 8; ++k) {
        // Picture k has stream and step k, and its slot lies at x = 70k: the third lands at 210,
        // 100.
        table->aniStream.push_back({.name = "found_" + std::to_string(k), .first = k, .last = k});
        table->steps.push_back({.e = EaseCode::oba,
                                .t = 1000ms,
                                .x = 70.f * static_cast<float>(k),
                                .y = 100,
                                .xs = 0.4f,
                                .ys = 0.4f,
                                .corners = {},
                                .one = [page] { gameEndAni(page); }});
    }
    // These ranges count on the order of the pushes: eight flights, four wobble steps, then the
    // exit. A step added earlier would shift both ranges.
    table->aniStream.push_back({.name = "gameEnd", .first = 9, .last = 12, .repeats = 0});
    table->aniStream.push_back({.name = "away", .first = 13, .last = 13});
    const Quad pinch = corners(30, -10, 30, 10, -30, -10, -30, 10);
    const Quad mirrored = corners(30, 10, 30, -10, -30, 10, -30, -10);
    // One round bends, straightens, bends the other way and straightens again, 3000 ms in all. The
    // scale is repeated in each step to keep the pictures at their gallery size.
    for (const auto& [time, bend] : {std::pair{500ms, pinch}, {1000ms, Quad{}}, {500ms, mirrored}, {1000ms, Quad{}}})
        table->steps.push_back({.e = EaseCode::oq, .t = time, .xs = 0.4f, .ys = 0.4f, .corners = bend});
    table->steps.push_back({.e = EaseCode::oba,
                            .t = 1000ms,
                            .x = -300,
                            .y = 100,
                            .xs = 0.4f,
                            .ys = 0.4f,
                            .corners = corners(0, -20, 0, 20, 0, -20, 0, 20)});
    return table;
}

} // namespace

void init(const CardPage& page) {
    for (const auto& card : page.items.lights)
        for (const CardLight& each : card) {
            // The start values hide the light before any stream has played.
            page.engine.init(each.light, {.center = each.c, .set = StartValues{.xs = 0.1f, .ys = 0.1f, .a = 0}});
            page.engine.follow(each.light);
        }
    for (const Ref<Shape>& picture : page.items.spritesS) {
        page.engine.init(
            picture,
            {.set = StartValues{.x = -800, .xs = 0.4f, .ys = 0.4f, .corners = corners(0, -20, 0, 20, 0, -20, 0, 20)}});
        page.engine.follow(picture);
        Motion& motion = picture->attach<Motion>();
        // The corner bends need `moreXY`; with `addXY` off, the x and y of the table are places
        // rather than offsets from where the picture stood.
        motion.moreXY = true;
        motion.addXY = false;
    }
    page.state.lightAni = lightTable();
    page.state.smallAni = smallTable(page);
}

} // namespace tolvank::gallerys
