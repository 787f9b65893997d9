// A door over a little room where a cat and a mouse wait: it swings open by itself, and the buttons close it and open
// it again. The room sparkles once the door has let the page be touched.
#include "engine/display/image.h"
#include "sampler/pages/toys.h"
#include "tolvankBase/services/commonFuncs.h"
#include "tolvankBase/services/shared_context.h"

namespace sampler {

DoorPage::DoorPage(Page& shown, PageItems&)
    : SamplerScreen(shown, "Door", "The door opens by itself; Close and Open play it again") {
    g_items->add<Image>(File("imgAdd/sampler/door_room.png"), Frame{W / 2, 400, W, 753});
    auto gate = label(*g_items, {W / 2, 720}, "", 26);

    door::doorMake(*g_items, holder_);
    door::init(vars_, holder_, context, engine_);
    door::open(vars_, holder_, engine_);

    // The page looks at the touch gate, as a page of a book would before it takes a finger.
    auto wasOpen = std::make_shared<bool>(false);
    timerStash.every("doorGateID", 50ms, [this, gate, wasOpen] {
        const bool open = context.book.touchAvail;
        gate->text = open ? "the page may be touched" : "";
        if (open && !*wasOpen) {
            context.sounds.good_sound();
            emitterMake(emitters, "imgAdd/sampler/sparkle", {640, 360}, g_items);
        }
        *wasOpen = open;
    });

    button(*g_ui, {W - 340, 40}, "Close", [this] { door::close(vars_, context, holder_, engine_); });
    button(*g_ui, {W - 140, 40}, "Open", [this] {
        context.sounds.click_sound();
        door::open(vars_, holder_, engine_);
    });
}

} // namespace sampler
