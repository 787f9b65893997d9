/*
 * Opens a modal dialog inside a whole test app and judges it by which of its named nodes can be
 * found once a second has passed. The tests open it with Back or through PopCont directly, then
 * use taps and Back, and read the effect on the device, on a callback's count or on shapes placed
 * under it. Two cases aim touches at moments when the dialog is still moving. The final one starts
 * a fresh app for each language setup and compares the exit question.
 */
#include "engine/display/rect.h"
#include "tests/support/app/test_app.h"
#include "tolvankBase/services/popCont.h"

namespace tolvank {
namespace {

struct Dialog : testing::Test, tests::TestShell {
    /// The names of what can be seen of it, once it has settled.
    std::string settled() {
        wait(1s);
        std::string names;
        // The names come out in this list's order, each followed by a space, so an expected string
        // ends in a space and "" means that none was found.
        for (const std::string name : {"block", "back", "ok", "cancel", "ok_middle"})
            if (find("pop_" + name))
                names += name + " ";
        return names;
    }

    PopCont& pop = context.pop;
};

TEST_F(Dialog, BackAsksToExitAndTakesItBack) {
    // The down phase alone must open nothing.
    engine.key({Key::back, KeyPhase::down});
    EXPECT_EQ(settled(), "");
    back();
    EXPECT_EQ(settled(), "block back ok cancel ");
    EXPECT_EQ(find("pop_back")->contentBounds().centre(), screenCentre);
    back();
    EXPECT_EQ(settled(), "");

    back();
    settled();
    tap("pop_cancel");
    EXPECT_EQ(settled(), "");
    // One check covers two conditions: after Cancel the cancel action tests as empty and no exit
    // was requested.
    EXPECT_FALSE(pop.pop_cancel_act || engine.device.exitRequested);

    back();
    settled();
    tap("pop_ok");
    EXPECT_TRUE(engine.device.exitRequested);
}

TEST_F(Dialog, EachFormHasItsButtonsAndItsBack) {
    int confirmed = 0;
    pop.pop_say();
    EXPECT_EQ(settled(), "block back ");
    EXPECT_EQ(find("Pop_message")->contentBounds().centre().y, 390);

    pop.pop_act = [&] { ++confirmed; };
    pop.pop_say_ok();
    EXPECT_EQ(settled(), "block back ok_middle ");
    back();
    // Back and the two taps follow each other without a wait, and the count must still come to 2.
    tap("pop_ok_middle");
    tap("pop_ok_middle");
    EXPECT_EQ(confirmed, 2);

    pop.pop_show();
    EXPECT_EQ(settled(), "block back ok cancel ");
    back();
    EXPECT_EQ(settled(), "");

    // Nobody asked for a Cancel action: Cancel only clicks, and Back still closes the dialog.
    pop.pop_show();
    settled();
    tap("pop_cancel");
    EXPECT_EQ(settled(), "block back ok cancel ");
    back();
    EXPECT_EQ(settled(), "");
    EXPECT_EQ(confirmed, 2);
}

TEST_F(Dialog, NoTouchDuringAFadeLeavesItHalfWay) {
    // Two changes, two places and two ways of touching make eight runs, each starting from the
    // fully shown dialog.
    const std::pair<std::function<void(PopCont&)>, const char*> changes[] = {{&PopCont::pop_hide, ""},
                                                                             {&PopCont::pop_say, "block back "}};
    for (const auto& [change, wanted] : changes)
        for (const Point place : {Point{50, 50}, {516, 477}})
            for (const bool pressedBefore : {false, true}) {
                pop.pop_show();
                settled();
                if (pressedBefore)
                    press(place);
                // Either the finger is already down here and lifts 100 ms into the change, or a
                // whole tap lands at that moment. Both must end in the state that the change alone
                // gives.
                change(pop);
                wait(100ms);
                pressedBefore ? release() : tap(place);
                EXPECT_EQ(settled(), wanted) << place.x << ' ' << pressedBefore;
            }
}

// The block shrinks while pressed, and springs back after: neither leaves a strip at the edge open to the page.
TEST_F(Dialog, NothingUnderItTakesATouchWhileItsBlockShrinks) {
    int touched = 0;
    for (const float y : {5.f, 795.f}) {
        // Frames are given by their centre, so the strips cover y 0 to 10 and 790 to 800.
        const auto under = stage.add<Rect>(Frame{640, y, 1280, 10}, Color::hex(0xffffff));
        under->toBack();
        // The comma makes the handler return true for every phase, while the count goes up on
        // began only.
        under->onTouch([&](const TouchEvent& event) { return touched += event.phase == TouchPhase::began, true; });
    }
    // Finger 0 has to hold the block down while finger 1 tries the strips.
    display.touches().multitouch = true;
    pop.pop_show();
    settled();
    press({640, 650}, 0);
    wait(200ms);
    for (const float y : {5.f, 795.f}) {
        press({300, y}, 1);
        release(1);
    }
    release(0);
    for (const float y : {5.f, 795.f})
        tap({300, y});
    EXPECT_EQ(touched, 0);

    pop.pop_hide();
    settled();
    // This also proves that a strip can count a touch, which gives the zero above its meaning.
    tap({300, 795});
    EXPECT_EQ(touched, 1) << "closed, the dialog leaves the page its touches";
}

TEST(Messages, FollowTheDeviceButAreKoreanInTheSimulator) {
    // French gets the English sentence, a stored Korean voice does not change the Vietnamese one,
    // and the simulator shows Korean although its device language is vi.
    const struct {
        tests::AppSetup setup;
        const char* exit;
    } cases[] = {
        {{.language = "fr"}, "'Do you want to exit 'Quillomar'?"},
        {{.language = "zh"}, "确定要关闭“Quillomar”吗？"},
        {{.language = "vi", .settings = R"({"voice": "ko"})"}, "Bạn có muốn kết thúc “Quillomar” không?"},
        {{.platform = Platform::simulator, .language = "vi"}, "'퀼로마르'을\n종료할까요?"},
    };
    for (const auto& [setup, exit] : cases) {
        tests::TestShell shell(setup);
        shell.back();
        shell.wait(1s);
        EXPECT_EQ(shell.text("Pop_message"), exit);
        EXPECT_EQ(shell.context.ML.move(Message::quillomar_name) == "Quillomar", setup.platform != Platform::simulator);
    }
}

} // namespace
} // namespace tolvank
