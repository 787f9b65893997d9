/*
 * Presses, moves and lifts fingers on a stage of simple shapes and checks which listeners hear of
 * it, and in what order. Listeners made by listen() and note() append to `notes`, and heard()
 * hands the list over and empties it, so an expectation sees just what came since the last one.
 * Shapes are placed by their centre: a square at (100, 100) covers 50 to 150 both ways. The tests
 * go from plain delivery through hit testing and taps to focus, several fingers, and objects that
 * vanish while they are being told.
 */
#include "engine/display/alert.h"
#include "engine/display/rect.h"
#include "tests/support/engine/test_engine.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TouchPhase;

struct Touching : testing::Test, tests::TestEngine {
    /// Notes "name began", "name tap" and so on.
    void listen(const Ref<>& object, const std::string& name, bool consumes) {
        object->name = name;
        object->onTouch([=, this](const TouchEvent& event) {
            // Indexed by the value of the phase, so the order must be that of TouchPhase; at()
            // throws if a phase has no word here.
            constexpr std::array phases{" began", " moved", " ended", " cancelled"};
            notes.push_back(name + phases.at(static_cast<std::size_t>(event.phase)));
            return consumes;
        });
    }

    Ref<Rect> square(Group& group, const std::string& name, Point centre = {100, 100}, bool consumes = true) {
        const auto rect = group.add<Rect>(Frame{centre.x, centre.y, 100, 100});
        listen(rect, name, consumes);
        return rect;
    }

    TouchListener note(std::string text) {
        return [=, this](const TouchEvent&) {
            notes.push_back(text);
            return true;
        };
    }

    std::vector<std::string> heard() { return std::exchange(notes, {}); }

    // Taps and throws away what was heard, so that one probe leaves nothing for the next. It asks
    // whether anything at all answered, not which object.
    bool touchable(Point point) {
        tap(point);
        return !heard().empty();
    }

    std::vector<std::string> notes;
};

TEST_F(Touching, TellsEveryPhaseWithItsStartAndTime) {
    const auto rect = stage.add<Rect>(Frame{100, 100, 200, 200});
    std::vector<TouchEvent> events;
    // The comma stores the event and then yields true, which consumes it.
    rect->onTouch([&](const TouchEvent& event) { return events.push_back(event), true; });
    drag({50, 60}, {150, 80}, 32ms);

    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].phase, began);
    EXPECT_EQ(events[1].phase, moved);
    // Half of the way from (50, 60) to (150, 80), since the drag arrives in two moves.
    EXPECT_EQ(events[1].position, (Point{100, 70}));
    EXPECT_EQ(events[3].phase, ended);
    EXPECT_EQ(events[3].start, (Point{50, 60}));
    EXPECT_EQ(events[3].travel(), (Point{100, 20}));
    EXPECT_EQ(events[3].time, 32ms);
    EXPECT_EQ(events[3].target, rect);
}

TEST_F(Touching, GoesFromFrontToBackUntilConsumedAndToAGroupAfterAllItsMembers) {
    square(stage, "floor");
    square(stage, "taker");
    const auto group = stage.add<Group>();
    listen(group, "group", false);
    square(*group, "lower", {100, 100}, false);
    square(*group, "upper", {100, 100}, false);
    square(*group, "aside", {300, 100});
    // "upper" was added last and so lies in front. "aside" is not under the finger, "taker"
    // consumes the touch, and "floor" behind it hears nothing.
    press({100, 100});
    EXPECT_THAT(heard(), ElementsAre("upper began", "lower began", "group began", "taker began"));
}

TEST_F(Touching, ReachesNothingHiddenOrTransparentUnlessItIsHitTestable) {
    const auto group = stage.add<Group>();
    const auto rect = square(*group, "rect");
    for (const Ref<>& object : {Ref<>(rect), Ref<>(group)})
        for (const bool hidden : {true, false}) {
            // One cause at a time: the first round hides the object at full alpha, the second
            // shows it at alpha 0. In this order the object ends visible and opaque, ready for the
            // other object's turn.
            object->isVisible = !hidden;
            object->alpha = hidden ? 1 : 0;
            EXPECT_FALSE(touchable({100, 100}));
            object->isHitTestable = true;
            EXPECT_TRUE(touchable({100, 100}));
            object->isHitTestable = false;
            object->alpha = 1;
        }
    // The flag on a member does not help when its group is transparent; the group would need the
    // flag itself.
    rect->isHitTestable = true;
    group->alpha = 0;
    EXPECT_FALSE(touchable({100, 100}));
}

TEST_F(Touching, FollowsClipsMasksAndOutlines) {
    // The container shows 80 to 120, while the square in it would reach from 50 to 150. So 115
    // hits, and 125 misses though it lies on the square.
    square(*stage.add<Container>(Frame{100, 100, 40, 40}), "clipped", {0, 0});
    writePng("left.png", tests::pictureOf({60, 60}, [](int x, int) { return Color{.alpha = x < 30 ? 1.f : 0.f}; }));
    // The mask is 60 wide and moved 10 to the right, so it spans 280 to 340 and is opaque up to
    // 310. 300 hits, 320 falls on the clear half, and 270 lies on the square but outside the mask.
    square(stage, "masked", {300, 100})->setMask("left.png", {10, 0});
    // Turned by 45 degrees, the corners point along the axes and reach about 70.7 from the centre:
    // (565, 100) is now inside and (545, 145) outside.
    square(stage, "turned", {500, 100})->rotation = 45;
    // The entry is an offset: it pulls the corner at (650, 50) in to the centre, which leaves
    // (670, 70) outside.
    square(stage, "pinched", {700, 100})->path[0] = {50, 50};
    listen(stage.add<Circle>(Point{900, 100}, 50), "round", true);
    // With no width there is nothing to hit, not even at the very centre.
    square(stage, "flat", {1100, 100})->xScale = 0;

    for (const Point point : {Point{115, 115}, {300, 100}, {565, 100}, {730, 130}, {945, 100}})
        EXPECT_TRUE(touchable(point)) << point.x;
    for (const Point point : {Point{125, 100}, {320, 100}, {270, 100}, {545, 145}, {670, 70}, {945, 145}, {1100, 100}})
        EXPECT_FALSE(touchable(point)) << point.x;
}

TEST_F(Touching, ATapIsAReleaseWithoutWandering) {
    stage.add<Rect>(Frame{100, 100, 200, 200})->onTap(note("tap"));
    drag({100, 100}, {105, 105});
    EXPECT_THAT(heard(), ElementsAre("tap"));

    press({100, 100});
    moveTo({150, 100});
    // Back where it began: a tap is judged by the whole way of the finger, not by where it lifts.
    moveTo({100, 100});
    release();
    press({100, 100});
    engine.touch(cancelled, {100, 100});
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Touching, ATapFallsNeitherBeneathAButtonNorOnWhatItBringsUp) {
    stage.add<Rect>(Frame{100, 100, 200, 200})->onTap(note("beneath"));
    // The button lies in front and consumes the touch, so "beneath" gets no tap. The rect added on
    // release did not see the finger go down, so the same release is no tap for it either.
    stage.add<Rect>(Frame{100, 100, 50, 50})->onTouch([&](const TouchEvent& event) {
        if (event.phase == ended) {
            event.target->removeSelf();
            stage.add<Rect>(Frame{100, 100, 50, 50})->onTap(note("new"));
        }
        return true;
    });
    tap({100, 100});
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Touching, TheFocusHoldsAFingerUntilItLiftsOrTheObjectEnds) {
    const auto held = square(stage, "held");
    square(stage, "other", {300, 100});
    press("held");
    display.touches().setFocus(held);
    // The finger is over "other" now, but "held" has the focus and hears the move and the release.
    // The lift ends the focus, so the next press finds "other".
    moveTo("other");
    release();
    press("other");
    EXPECT_THAT(heard(), ElementsAre("held began", "held moved", "held ended", "other began"));

    // Takes the finger away from "other" while it is down. Once "held" is removed, the release
    // goes to what is under the finger again.
    display.touches().setFocus(held);
    held->removeSelf();
    release();
    EXPECT_THAT(heard(), ElementsAre("other ended"));
}

TEST_F(Touching, ASecondFingerCountsOnlyWithMultitouchAndHasAFocusOfItsOwn) {
    const auto left = square(stage, "left");
    const auto right = square(stage, "right", {300, 100});
    press(left, 1);
    press(right, 2);
    release(2);
    EXPECT_THAT(heard(), ElementsAre("left began"));

    display.touches().multitouch = true;
    press(right, 2);
    // This focus names no finger. It catches finger 3, pressed on an empty place, as "left began",
    // while finger 2 has a focus of its own and is heard by "right".
    display.touches().setFocus(left);
    display.touches().setFocus(right, 2);
    press({900, 700}, 3);
    moveTo({900, 600}, 2);
    release(1);
    EXPECT_THAT(heard(), ElementsAre("right began", "left began", "right moved", "left ended"));
}

TEST_F(Touching, AListenerMayEndItsOwnPageOrAnotherListener) {
    const auto page = stage.add<Group>();
    square(*page, "beneath");
    const auto button = page->add<Rect>(Frame{100, 100, 50, 50});
    // Declared ahead of the first listener, which refers to it, and filled in once the second one
    // exists.
    ListenerId second{};
    // The text is captured so that the listener has something of its own to read after it has
    // removed its page. If the listener were freed along with the button, that read would touch
    // dead memory.
    button->onTouch([&, kept = std::string(64, 'x')](const TouchEvent& event) {
        // Runs for both phases of the tap, the second time with an id that is already gone.
        button->removeListener(second);
        if (event.phase == ended)
            page->removeSelf();
        // 64 + 36 = 100, so the button stays where it was and the release still meets it.
        button->x = static_cast<float>(kept.size()) + 36;
        return event.phase == began;
    });
    second = button->onTouch(note("second"));
    tap(button);
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_FALSE(button);
}

TEST_F(Touching, AnAlertTakesTouchesAndTheBackKeyUntilItIsClosed) {
    square(stage, "page");
    engine.onKey = [&](const KeyEvent& event) { return notes.push_back("key"), event.phase == KeyPhase::up; };
    const Alert first(display, "Quillomar", "First");
    const Alert second(display, "Quillomar", "Second");
    EXPECT_FALSE(touchable({100, 100}));

    // The back key closes the alert opened last and is used up by it: neither `onKey` nor the page
    // hears anything.
    EXPECT_TRUE(back());
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_FALSE(second.showing());
    EXPECT_TRUE(first.showing());
    tap("alert_ok");
    EXPECT_FALSE(first.showing());

    // The temporary ends with this statement and takes its alert along, so the page can be touched
    // again at once.
    std::ignore = Alert(display, "Quillomar", "Gone with its owner");
    EXPECT_TRUE(touchable({100, 100}));
    back();
    // The key going down and the key coming up.
    EXPECT_THAT(heard(), ElementsAre("key", "key"));
}

} // namespace
} // namespace engine
