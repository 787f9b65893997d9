// A door over a little room: it swings open by itself, and the buttons close it and open it again. The room's sun
// sparkles once the door has let the page be touched.
#include "engine/display/rect.h"
#include "sampler/pages/toys.h"
#include "tolvankBase/services/commonFuncs.h"
#include "tolvankBase/services/shared_context.h"

namespace sampler {

DoorPage::DoorPage(Page& shown, PageItems&)
    : SamplerScreen(shown, "Door", "The door opens by itself; Close and Open play it again") {
    g_items->add<Rect>(Frame{W / 2, 400, W, 753}, Color::hex(0xbfe0e8));
    g_items->add<Rect>(Frame{W / 2, 700, W, 200}, Color::hex(0x8cc06a));
    g_items->add<Circle>(Point{W / 2, 330}, 90.f, Color::hex(0xf2b632));
    auto gate = label(*g_items, {W / 2, 520}, "", 26);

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
            emitterMake(emitters, "imgAdd/sampler/sparkle", {W / 2, 330}, g_items);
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
