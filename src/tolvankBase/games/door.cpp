/*
 * Builds two pictures and one table of eight steps, then plays named ranges of that table on them.
 * `doorMake` fills the holder, `init` puts its pictures under the engine and hangs a callback on
 * the table, and after that `open` and `close` have something to play. The touch gate is a flag in
 * the context, which `close` clears directly and the callback sets.
 */
#include "tolvankBase/games/door.h"

#include "engine/display/group.h"
#include "tolvankBase/services/shared_context.h"

namespace tolvank::door {

SharedAniData doorTable() {
    // Streams number the steps from 1. The front piece's way out takes 500 + 500 + 300 + 100 =
    // 1400 ms; its last step, at alpha 0, carries it unseen from y 500 to y -500, so that
    // `close_nip` can bring it in from the top.
    return std::make_shared<AniData>(AniData{
        .aniStream = {{.name = "open_back", .first = 1, .last = 1},
                      {.name = "open_nip", .first = 2, .last = 5},
                      {.name = "close_back", .first = 6, .last = 6},
                      {.name = "close_nip", .first = 7, .last = 8}},
        .steps = {{.e = EaseCode::o, .t = 500ms, .a = 0},
                  {.e = EaseCode::oq, .t = 500ms, .x = 200, .y = 250, .r = -23, .xs = 0.7f, .ys = 0.7f},
                  {.e = EaseCode::oq, .t = 500ms, .x = -200, .y = 500, .r = 23, .xs = 0.5f, .ys = 0.5f},
                  {.e = EaseCode::o, .t = 300ms, .y = 500, .xs = 0.5f, .ys = 0.5f, .a = 0},
                  {.e = EaseCode::o, .t = 100ms, .y = -500, .xs = 0.5f, .ys = 0.5f, .a = 0},
                  {.e = EaseCode::o, .t = 500ms},
                  {.e = EaseCode::oq, .t = 500ms, .x = 200, .y = -250, .r = -23, .xs = 0.5f, .ys = 0.5f},
                  {.e = EaseCode::oq, .t = 500ms}},
    });
}

Ref<Group> doorMake(Group& parent, Holder& holder) {
    auto group = parent.add<Group>();
    holder.door_back = group->add<Image>(File("imgAdd/door_back.png"), Frame{640, 400, 1280, 753});
    holder.door_back->name = "door_back";
    holder.door_nip = group->add<Image>(File("imgAdd/door_nip.png"), Frame{640, 400, 539, 305});
    holder.door_nip->name = "door_nip";
    return group;
}

void init(Vars& vars, const Holder& holder, SharedContext& context, FlashAniAutoTarget& engine,
          const SoundHost& sounds) {
    vars.ani_door = doorTable();
    // The end of the panel's fade is when the door stands open.
    vars.ani_door->steps[0].one = [&vars, &context] {
        // Read when the fade ends, not during `init`, so the page can still change the flag until
        // then.
        if (vars.touchAvail_auto)
            context.book.touchAvail = true;
        else
            context.log("door init : need to open the door menually");
        context.log("door : touch is now avail totally");
    };
    for (const Ref<Image>& picture : {holder.door_back, holder.door_nip}) {
        // A missing picture is logged and passed over, so the other one still comes under the
        // engine.
        if (!picture) {
            context.log("door init : the door is not made");
            continue;
        }
        engine.init(picture);
        engine.follow(picture, sounds);
    }
}

void open(Vars& vars, const Holder& holder, FlashAniAutoTarget& engine) {
    if (!vars.ani_door)
        return;
    // The fade waits 1000 ms and lasts 500 ms, so it ends about 1500 ms after this call, when the
    // front piece's 1400 ms are over.
    engine.readyGo(holder.door_back, vars.ani_door, "open_back", 1000ms);
    engine.readyGo(holder.door_nip, vars.ani_door, "open_nip");
}

void close(const Vars& vars, SharedContext& context, const Holder& holder, FlashAniAutoTarget& engine) {
    // Stands before the table check, so the gate shuts even when `init` has not run.
    context.book.touchAvail = false;
    if (!vars.ani_door)
        return;
    engine.readyGo(holder.door_back, vars.ani_door, "close_back");
    engine.readyGo(holder.door_nip, vars.ani_door, "close_nip");
}

} // namespace tolvank::door
