/*
 * Walks three coloured scenes through switches, removals and touches, and checks the exact order
 * in which they are told about it. Staging is the test, the engine and the script in one object:
 * its scenes write into `events` through Script::note(), and a cue lets a test act in the middle
 * of a phase. `inMemory` follows the scene objects themselves, so being told to go and being freed
 * can be checked apart. The pixel at (100, 100) tells which scene is drawn.
 */
#include "engine/display/rect.h"
#include "tests/support/engine/test_engine.h"

#include <set>

namespace engine {
namespace {

using testing::ElementsAre;

/// What the scenes have been told, and what they are to do when they are told it. Outlives the engine.
struct Script {
    // The event is recorded before its cue runs, so whatever the cue causes comes after it in the
    // list. Taking the cue out of the map first makes it run once, and keeps the function alive
    // while it runs, even if it changes `cues`.
    void note(const std::string& event) {
        events.push_back(event);
        if (const auto cue = cues.extract(event))
            cue.mapped()();
    }

    std::vector<std::string> events;
    std::map<std::string, std::function<void()>> cues;
    std::set<std::string> inMemory;
};

struct NotingScene : Scene {
    NotingScene(Script& by, std::string as) : script(by), name(std::move(as)) {
        // The name goes in before the note, so a cue on "c create" already finds "c" among the
        // living.
        script.inMemory.insert(name);
        script.note(name + " create");
    }
    ~NotingScene() override { script.inMemory.erase(name); }

    void show(Phase phase) override { script.note(name + (phase == Phase::will ? " will show" : " did show")); }
    void hide(Phase phase) override { script.note(name + (phase == Phase::will ? " will hide" : " did hide")); }
    void destroy() override { script.note(name + " destroy"); }

    Script& script;
    std::string name;
};

// Bases are destroyed in reverse order, so the engine goes before the Script that its scenes still
// write to. Script must stay ahead of TestEngine in this list.
struct Staging : testing::Test, Script, tests::TestEngine {
    Staging() {
        for (const auto& [name, color] : {std::pair{"a", 0xff0000}, {"b", 0x00ff00}, {"c", 0x0000ff}})
            scenes.define(name, [this, name = name, color = color](Ref<Group> view) {
                // The square is centred on (100, 100), where pixel() looks, and carries the
                // scene's name for find() and press().
                view->add<Rect>(Frame{100, 100, 100, 100}, Color::hex(color))->name = name;
                return std::make_unique<NotingScene>(*this, name);
            });
        // A test starts with "a" shown and its three opening events still in the list; during()
        // clears them.
        scenes.gotoScene("a");
    }

    std::vector<std::string> during(const std::function<void()>& action) {
        events.clear();
        action();
        return events;
    }

    Scenes& scenes = engine.scenes;
};

TEST_F(Staging, ASwitchRunsItsPhasesInOrderAndKeepsTheSceneThatWasLeft) {
    EXPECT_THAT(events, ElementsAre("a create", "a will show", "a did show"));
    EXPECT_THAT(during([&] { scenes.gotoScene("b"); }),
                ElementsAre("a will hide", "b create", "b will show", "a did hide", "b did show"));
    EXPECT_EQ(pixel(100, 100), 0x00ff00u);
    EXPECT_EQ(scenes.previous(), "a");

    // No "a create" this time: the scene left before was kept and is shown again.
    EXPECT_THAT(during([&] { scenes.gotoScene("a"); }),
                ElementsAre("b will hide", "a will show", "b did hide", "a did show"));
    EXPECT_EQ(pixel(100, 100), 0xff0000u);
}

TEST_F(Staging, ASwitchAskedForInsideASwitchWaitsItsTurn) {
    // The same request is made at five different moments and must give the same eleven events,
    // with the first switch finished before "a destroy".
    for (const auto* moment : {"a will hide", "b create", "b will show", "a did hide", "b did show"}) {
        // Without this, "b" would be left from the round before, and its "b create" would not come
        // again.
        scenes.removeAll();
        scenes.gotoScene("a");
        cues[moment] = [&] {
            scenes.removeScene("a");
            scenes.gotoScene("c");
        };
        EXPECT_THAT(during([&] { scenes.gotoScene("b"); }),
                    ElementsAre("a will hide", "b create", "b will show", "a did hide", "b did show", "a destroy",
                                "b will hide", "c create", "c will show", "b did hide", "c did show"))
            << moment;
    }
}

TEST_F(Staging, TheCurrentSceneIsHiddenBeforeItIsRemovedAndMayBeEnteredAfresh) {
    const auto old = find("a");
    const auto reenter = [&] {
        scenes.removeScene("a");
        scenes.gotoScene("a");
    };
    EXPECT_THAT(during(reenter),
                ElementsAre("a will hide", "a did hide", "a destroy", "a create", "a will show", "a did show"));
    EXPECT_FALSE(old);
    // The scene that was left is the one that was removed, so there is none to go back to.
    EXPECT_EQ(scenes.previous(), std::nullopt);

    scenes.gotoScene("a");
    EXPECT_EQ(pixel(100, 100), 0xff0000u);
}

TEST_F(Staging, AHandlerMayLeaveAndRemoveItsOwnScene) {
    find("a")->onTouch([&](const TouchEvent&) {
        scenes.gotoScene("b");
        scenes.removeScene("a");
        // By name the scene is gone at once, but its object lives until the handler that belongs
        // to it has returned.
        EXPECT_EQ(scenes.find("a"), nullptr);
        EXPECT_THAT(inMemory, ElementsAre("a", "b"));
        return true;
    });
    press("a");
    EXPECT_THAT(inMemory, ElementsAre("b"));
}

TEST_F(Staging, AFingerLosesItsHoldOnTheSceneThatIsLeft) {
    int heard = 0;
    find("a")->onTouch([&](const TouchEvent& event) {
        display.touches().setFocus(event.target, event.id);
        // Counts the event and consumes it, as the count is above 0 by then.
        return ++heard > 0;
    });
    press("a");
    scenes.gotoScene("b");
    release();
    EXPECT_EQ(heard, 1);
}

TEST_F(Staging, GoingAloneLetsEverySceneGoBeforeTheNextIsMadeWithinTheSameAdvance) {
    scenes.gotoScene("b");
    std::set<std::string> livingAtCreate;
    cues["c create"] = [&] { livingAtCreate = inMemory; };
    // As the app leaves a page: from a timer, such as the one that ends the closing of the curtain.
    const auto leaving = engine.scheduler.after(5ms, [&] { scenes.gotoSceneAlone("c"); });
    // The timer is due at 5 ms of a 16 ms advance, and the whole change, down to "c did show",
    // fits into that one call.
    EXPECT_THAT(
        during([&] { engine.advance(16ms); }),
        ElementsAre("b will hide", "b did hide", "b destroy", "a destroy", "c create", "c will show", "c did show"));
    EXPECT_THAT(livingAtCreate, ElementsAre("c"));
    EXPECT_EQ(scenes.current(), "c");
    EXPECT_EQ(scenes.find("a"), nullptr);
    EXPECT_EQ(pixel(100, 100), 0x0000ffu);
}

TEST_F(Staging, AnUnknownNameChangesNothing) {
    EXPECT_THAT(during([&] { scenes.gotoScene("nowhere"), scenes.removeScene("b"), scenes.gotoSceneAlone("nowhere"); }),
                testing::IsEmpty());
    // One line for each of the two gotos. Removing "b", which is defined but was not created, logs
    // nothing under this name.
    EXPECT_EQ(logged("nowhere"), 2);
    EXPECT_EQ(scenes.current(), "a");
}

} // namespace
} // namespace engine
