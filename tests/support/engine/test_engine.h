// The whole engine without a window, and a hand to work it.
#pragma once

#include "engine/engine.h"
#include "tests/support/engine/media.h"
#include "tests/support/sandbox.h"

#include <variant>

namespace tests {

/// Where a finger goes: a point in content units, or the centre of an object's bounds. A name means the frontmost
/// object of that name that shows, and throws if there is none.
class Place {
public:
    Place(float x, float y) : where_(engine::Point{x, y}) {}
    Place(engine::Point point) : where_(point) {}
    template <typename T>
    Place(const engine::Ref<T>& object) : where_(object->contentBounds().centre()) {}
    Place(std::string name) : where_(std::move(name)) {}
    Place(const char* name) : where_(name) {}

private:
    friend class TestEngine;

    std::variant<engine::Point, std::string> where_;
};

/// Time moves only in `wait`, `waitUntil` and `drag`, and nothing is painted until somebody looks.
class TestEngine : public Sandbox {
public:
    static constexpr engine::Milliseconds frameTime{16};

    /// The log is the sandbox's, and so is every folder that the setup leaves empty.
    explicit TestEngine(engine::Engine::Setup setup = {});

    engine::Engine engine;
    engine::Display& display = engine.display;
    engine::Group& stage = *display.stage();

    void wait(engine::Milliseconds duration);
    /// Frame by frame, until the answer is yes. False if it is still no after that much of the engine's time.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, engine::Milliseconds atMost);
    /// Waits in real time for other threads and delivers their events, while the engine's clock stands still. False if
    /// the answer is still no after half a minute.
    [[nodiscard]] bool deliverUntil(const std::function<bool()>& condition);

    /// The frontmost object of that name that shows: neither it nor a group around it is hidden or transparent. One
    /// that is touchable while invisible counts as showing. Empty if there is none.
    engine::Ref<> find(std::string_view name) const;
    engine::Point locate(const Place& place) const;

    void press(const Place& place, engine::FingerId finger = 0);
    void moveTo(const Place& place, engine::FingerId finger = 0);
    /// Where the finger is.
    void release(engine::FingerId finger = 0);
    void tap(const Place& place);
    /// Presses, moves a step every frame, and releases.
    void drag(const Place& from, const Place& to, engine::Milliseconds duration = 10 * frameTime);
    /// Presses and releases the key. Tells whether the release was handled.
    bool back();

    void resize(engine::PixelSize window);
    /// Brings the screen up to date, as the host does after every frame.
    engine::Painter::Work paint();
    const engine::Bitmap& screen();
    /// The colour at that point in content units, as 0xRRGGBB.
    Rgb pixel(float x, float y);
    void screenshot(const std::filesystem::path& path);

    void writePng(const engine::File& file, const engine::Bitmap& picture) const { write(file, pngOf(picture)); }
    void writePng(const engine::File& file, engine::PixelSize size, engine::Color color) const;
    void writeWav(const engine::File& file, engine::Milliseconds length) const { write(file, wavOf(length)); }

private:
    engine::Bitmap screen_;
    std::map<engine::FingerId, engine::Point> fingers_;
};

} // namespace tests
