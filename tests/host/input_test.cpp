/*
 * Feeds hand-made SDL events to the host's input and reads back the touches and keys that the
 * engine hears. A rectangle on the stage writes each touch down as its id, phase and position, so
 * a test compares plain strings. The window differs from the stage in size and shape, so each
 * position also shows the conversion from window to stage.
 */
#include "engine/display/rect.h"
#include "host/input.h"
#include "tests/support/engine/test_engine.h"

namespace host {
namespace {

using namespace engine;
using testing::ElementsAre;

/// In a window of half the size, with bars of 100 pixels to the left and right.
struct Events : testing::Test, tests::TestEngine {
    // The stage of 1280x800 is shown at 640x400, which leaves 840 - 640 = 200 pixels for the bars.
    // A click at 120,50 is therefore (120 - 100) * 2 = 40 and 50 * 2 = 100 on the stage.
    static constexpr PixelSize window{840, 400};

    Events() {
        windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
        display.touches().multitouch = true;
        stage.add<Rect>(Frame{640, 400, 1280, 800})->onTouch([this](const TouchEvent& event) {
            constexpr std::array phases{"began", "moved", "ended", "cancelled"};
            heard.push_back(fmt::format("{} {} {:.0f},{:.0f}", event.id,
                                        phases.at(static_cast<std::size_t>(event.phase)), event.position.x,
                                        event.position.y));
            return true;
        });
    }

    void windowEvent(Uint8 kind) { input.handle({.window = {.type = SDL_WINDOWEVENT, .event = kind}}, window); }
    void click(Uint32 type, int x, Uint8 button = SDL_BUTTON_LEFT, Uint32 device = 0) {
        input.handle({.button = {.type = type, .which = device, .button = button, .x = x, .y = 50}}, window);
    }
    void point(int x) { input.handle({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = 50}}, window); }
    // SDL gives fingers as fractions of the window: x 0.5 is pixel 420, which is 640 on the stage.
    void finger(Uint32 type, SDL_FingerID id, float y, SDL_TouchID device = 7) {
        input.handle({.tfinger = {.type = type, .touchId = device, .fingerId = id, .x = 0.5f, .y = y}}, window);
    }

    Input input{engine};
    std::vector<std::string> heard;
};

TEST_F(Events, TheMouseIsAFingerWhileItsLeftButtonIsDown) {
    point(110);
    click(SDL_MOUSEBUTTONDOWN, 110, SDL_BUTTON_RIGHT);
    click(SDL_MOUSEBUTTONDOWN, 120);
    point(130);
    click(SDL_MOUSEBUTTONUP, 130);
    point(140);
    EXPECT_THAT(heard, ElementsAre("1 began 40,100", "1 moved 60,100", "1 ended 60,100"));
}

// SDL can report a touch also as a mouse and a mouse also as a touch; the first two events are
// such doubles and must be dropped. The ids differ only above their lower 32 bits, so cutting them
// short would make both fingers one.
TEST_F(Events, FingersAreToldApartAndNotDoubled) {
    click(SDL_MOUSEBUTTONDOWN, 420, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERDOWN, 0, 0.5f, SDL_MOUSE_TOUCHID);
    finger(SDL_FINGERDOWN, 1LL << 32, 0.25f);
    finger(SDL_FINGERDOWN, 1LL << 33, 0.5f);
    finger(SDL_FINGERUP, 1LL << 32, 0.75f);
    EXPECT_THAT(heard, ElementsAre("1 began 640,200", "2 began 640,400", "1 ended 640,600"));
}

TEST_F(Events, LosingTheFocusCancelsEveryFinger) {
    click(SDL_MOUSEBUTTONDOWN, 120);
    finger(SDL_FINGERDOWN, 5, 0.5f);
    heard.clear();
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    // The release comes after the cancel and must not end the finger a second time.
    click(SDL_MOUSEBUTTONUP, 120);
    EXPECT_THAT(heard, ElementsAre("1 cancelled 40,100", "2 cancelled 640,400"));
}

TEST_F(Events, EscapeAndBackAreTheBackKeyAndDoNotRepeat) {
    std::vector<KeyPhase> phases;
    engine.onKey = [&](const KeyEvent& event) { return phases.push_back(event.phase), true; };
    const auto key = [&](Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
        input.handle({.key = {.type = type, .repeat = repeat, .keysym = {.sym = code}}}, window);
    };
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    key(SDL_KEYDOWN, SDLK_ESCAPE, 1);
    key(SDL_KEYDOWN, SDLK_SPACE);
    key(SDL_KEYUP, SDLK_AC_BACK);
    EXPECT_THAT(phases, ElementsAre(KeyPhase::down, KeyPhase::up));
}

} // namespace
} // namespace host
