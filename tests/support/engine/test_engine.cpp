/*
 * Drives an engine by hand: it moves the clock, sends touches and keys, and paints into a bitmap
 * that stands for the window. Places given by name are resolved through `find` when a touch is
 * sent. `fingers_` remembers where each finger was last put, so that a release ends there and a
 * drag goes on from there. Whatever reads the screen paints first.
 */
#include "tests/support/engine/test_engine.h"

#include "tests/support/net/background.h"

#include <ranges>
#include <stdexcept>

namespace tests {

using namespace engine;

namespace {

// The sandbox is a base of `TestEngine` and so is complete before the engine member that is built
// from this setup.
Engine::Setup inside(const Sandbox& sandbox, Engine::Setup setup) {
    setup.folders = sandbox.roots();
    setup.log = sandbox.log;
    return setup;
}

// Searches depth first, and an object comes before its own members. Members are taken from last to
// first, so that the frontmost match wins.
Ref<> findShowing(const Ref<>& object, std::string_view name) {
    // Ends the search for the whole branch: a transparent group that can't be touched hides its
    // members too.
    if (!object->isHitTestable && !(object->isVisible && object->alpha > 0))
        return {};
    if (object->name == name)
        return object;
    if (const auto group = object.as<Group>())
        for (const auto members = group->members(); const auto& member : members | std::views::reverse)
            if (auto found = findShowing(member, name))
                return found;
    return {};
}

} // namespace

TestEngine::TestEngine(Engine::Setup setup)
    : Sandbox(setup.folders), engine(inside(*this, setup)), screen_(setup.window) {
    screen_.opaque = true;
}

void TestEngine::wait(Milliseconds duration) {
    // The last step is only what remains: 40 ms pass as 16, 16 and 8.
    for (; duration > 0ms; duration -= frameTime)
        engine.advance(std::min(duration, frameTime));
}

bool TestEngine::waitUntil(const std::function<bool()>& condition, Milliseconds atMost) {
    // The condition is asked before any time passes and once more after the last step. With 40 ms
    // that makes up to four questions and three steps; with 0 ms, one question.
    for (; !condition(); atMost -= frameTime) {
        if (atMost <= 0ms)
            return false;
        engine.advance(std::min(atMost, frameTime));
    }
    return true;
}

bool TestEngine::deliverUntil(const std::function<bool()>& condition) {
    return eventually([&] {
        // A step of no length delivers what other threads have sent without moving the clock.
        engine.advance(0ms);
        return condition();
    });
}

Ref<> TestEngine::find(std::string_view name) const {
    // The overlay lies above the stage, so its objects win over those of the same name there.
    const auto above = findShowing(display.overlay(), name);
    return above ? above : findShowing(display.stage(), name);
}

Point TestEngine::locate(const Place& place) const {
    if (const auto* point = std::get_if<Point>(&place.where_))
        return *point;
    const auto& name = std::get<std::string>(place.where_);
    if (const auto object = find(name))
        return object->contentBounds().centre();
    throw std::runtime_error("nothing named " + name + " is showing");
}

void TestEngine::press(const Place& place, FingerId finger) {
    engine.touch(TouchPhase::began, fingers_[finger] = locate(place), finger);
}

void TestEngine::moveTo(const Place& place, FingerId finger) {
    engine.touch(TouchPhase::moved, fingers_[finger] = locate(place), finger);
}

void TestEngine::release(FingerId finger) {
    engine.touch(TouchPhase::ended, fingers_[finger], finger);
}

void TestEngine::tap(const Place& place) {
    press(place);
    release();
}

void TestEngine::drag(const Place& from, const Place& to, Milliseconds duration) {
    // Both ends are settled before the press, so nothing that the press sets off can shift them.
    const Point start = locate(from);
    const Point end = locate(to);
    press(start);
    for (; duration > frameTime; duration -= frameTime) {
        wait(frameTime);
        // Covers this frame's share of the way that is left, which gives even steps: from 0 to 90
        // in 48 ms goes to 30, then 60, and the move after the loop reaches 90. The float factor
        // comes first because dividing whole milliseconds would give 0.
        moveTo(fingers_[0] + (end - fingers_[0]) * (1.f * frameTime / duration));
    }
    wait(duration);
    // Lands exactly on the end, whatever the steps were rounded to.
    moveTo(end);
    release();
}

bool TestEngine::back() {
    engine.key({Key::back, KeyPhase::down});
    return engine.key({Key::back, KeyPhase::up});
}

void TestEngine::resize(PixelSize window) {
    // The new bitmap has none of the old picture, so everything must be painted again, and it has
    // to be marked opaque anew.
    screen_ = Bitmap(window);
    screen_.opaque = true;
    display.resize(window);
    display.repaintAll();
}

Painter::Work TestEngine::paint() {
    return display.paint(screen_.surface());
}

const Bitmap& TestEngine::screen() {
    paint();
    return screen_;
}

Rgb TestEngine::pixel(float x, float y) {
    paint();
    const Point at = display.toWindow({x, y});
    if (!Box{0, 0, static_cast<float>(screen_.width()), static_cast<float>(screen_.height())}.contains(at))
        throw std::out_of_range(fmt::format("{}, {} lies outside the window", x, y));
    // Cuts off the alpha byte, which leaves 0xRRGGBB.
    return screen_.at(static_cast<int>(at.x), static_cast<int>(at.y)) & 0xffffff;
}

void TestEngine::screenshot(const std::filesystem::path& path) {
    writeFile(std::filesystem::absolute(path), pngOf(screen()));
}

void TestEngine::writePng(const File& file, PixelSize size, Color color) const {
    writePng(file, pictureOf(size, [&](int, int) { return color; }));
}

} // namespace tests
