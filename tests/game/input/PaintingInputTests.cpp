/*
 * Checks what the painting input reports, frame by frame, for mouse, touch, wheel, pen, tablet,
 * gyro and the gamepad's virtual mouse. AfterFrame turns the polled state into exactly one line
 * per frame, so Hear(n) returns n lines and a test can see in which frame a stroke begins,
 * continues and ends. Touch and mouse presses are held back at first, because they may yet turn
 * into a pinch; pen, tablet and gyro draw at once.
 */
#include "InputFixture.h"
#include "engine/input/devices/Pen.h"
#include "engine/os/Window.h"
#include "game/input/devices/GamepadVirtualMouseDevice.h"
#include "game/input/devices/SixAxisSensorDevice.h"
#include "game/input/devices/WintabLibDevice.h"

namespace Marovane::InputManagement {
namespace {

/// Notes what the easel would read in each frame: "-" when that is nothing.
class PaintingInput : public InputFixture {
    void AfterFrame() override {
        // Needs a cursor position in every frame, since the optional is dereferenced unchecked.
        const std::string position = Text(*painting.GetCursorPosition());
        // A pinch is looked at first and hides any stroke in the same frame; "up" shows only when
        // neither is going on.
        if (painting.IsPinching())
            heard.push_back("pinch " + position + " by " + Text(painting.WheelDirection()));
        else if (painting.IsInteract())
            heard.push_back((painting.IsInteractDown() ? "down " : "held ") + position);
        else
            heard.push_back(painting.IsInteractUp() ? "up" : "-");
    }
};

TEST_F(PaintingInput, AClickWithinOneFrameIsOneDab) {
    Fake::MouseDown({200, 100});
    Fake::MouseUp({200, 100});
    EXPECT_THAT(Hear(4), ElementsAre("-", "down 200,100", "up", "-"));
}

TEST_F(PaintingInput, AStrokeBeginsWhereTheFingerLandedOnceItMovesOrStays) {
    Fake::MouseDown({200, 100});
    // 17 pixels of travel are not yet a stroke, 18 are. The stroke then starts at the landing
    // point and catches up with the pointer one frame later.
    Fake::MouseMove({217, 100});
    EXPECT_THAT(Hear(2), ElementsAre("-", "-"));
    Fake::MouseMove({218, 100});
    EXPECT_THAT(Hear(2), ElementsAre("down 200,100", "held 218,100"));
    Fake::MouseUp({300, 100});
    EXPECT_THAT(Hear(2), ElementsAre("held 300,100", "up"));

    Fake::FingerDown(1, {50, 60});
    // A finger that does not move starts its stroke in the sixth frame.
    EXPECT_THAT(Hear(6), ElementsAre("-", "-", "-", "-", "-", "down 50,60"));
    Fake::LoseFocus();
    EXPECT_THAT(Hear(2), ElementsAre("up", "-"));
}

// The canvas moves, or turns, under a pointer that stays put as the window changes size.
TEST_F(PaintingInput, AStrokeIsLiftedWhereItWasWhenTheWindowChangesSizeUnderIt) {
    for (const Vec2i size : {Vec2i(1920, 1080), Vec2i(720, 1280)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Window::Resize({1280, 720});
        Hear();
        Fake::MouseDown({200, 100});
        Fake::MouseMove({218, 100});
        EXPECT_THAT(Hear(2), ElementsAre("-", "down 200,100"));
        Window::Resize(size);
        EXPECT_THAT(Hear(2), ElementsAre("up", "-"));
        // 22 pixels would be enough to begin a stroke, but the press was used up by the lift, so
        // nothing is drawn until a new one.
        Fake::MouseMove({240, 100});
        Fake::MouseUp({240, 100});
        EXPECT_THAT(Hear(2), ElementsAre("-", "-"));
    }
}

TEST_F(PaintingInput, ASecondFingerDuringAStrokeIsIgnoredButKeepsItHeld) {
    Fake::FingerDown(1, {50, 60});
    // Ten frames are more than the wait for a finger at rest, so the stroke is under way before
    // the second finger lands.
    Hear(10);
    Fake::FingerDown(2, {400, 400});
    Fake::FingerUp(1, {50, 60});
    EXPECT_THAT(Hear(3), testing::Each("held 50,60"));
    Fake::FingerUp(2, {400, 400});
    EXPECT_THAT(Hear(2), ElementsAre("held 50,60", "up"));
}

TEST_F(PaintingInput, TwoFingersSizeTheBrushAndNeverDraw) {
    Fake::FingerDown(1, {100, 100});
    Fake::FingerDown(2, {300, 100});
    // The position is the midpoint of the two fingers: (100 + 300) / 2 = 200, and after the move
    // (100 + 364) / 2 = 232.
    EXPECT_THAT(Hear(), ElementsAre("pinch 200,100 by 0"));

    Fake::FingerMove(2, {364, 100}); // A twentieth of the screen's width.
    // The spread grew by 64 of 1280 pixels, 0.05, which is reported as 2.5, so a full width would
    // be 50. It is reported for one frame only.
    EXPECT_THAT(Hear(2), ElementsAre("pinch 232,100 by 2.5", "pinch 232,100 by 0"));

    Fake::FingerUp(2, {364, 100});
    Hear();
    Fake::FingerMove(1, {10, 100});
    // The finger left over still counts as the pinch, however far it moves, so lifting one finger
    // first leaves no stray stroke.
    EXPECT_THAT(Hear(20), testing::Each("pinch 10,100 by 0"));
    Fake::FingerUp(1, {10, 100});
    EXPECT_EQ(Hear(2).back(), "-");
}

TEST_F(PaintingInput, TheWheelIsAPinchUnderThePointer) {
    Fake::MouseMove({500, 300});
    Fake::Wheel(-2);
    EXPECT_THAT(Hear(2), ElementsAre("pinch 500,300 by -1.5", "pinch 500,300 by 0"));
    // The wheel has no release, so its pinch runs out by itself within these frames.
    EXPECT_EQ(Hear(40).back(), "-");

    Fake::Wheel(1);
    Hear();
    Fake::MouseDown({500, 300});
    Fake::MouseMove({600, 300});
    EXPECT_THAT(Hear(2), ElementsAre("-", "down 500,300")) << "a stroke ends it at once";
}

TEST_F(PaintingInput, PensAndTheGyroDrawWhereATargetAddsThem) {
    Pen& pen = devices.AddDevice<Pen>();
    pen.Queue({{pen.position, Vec2(10, 20)}, {pen.pressure, 0.25f}});
    EXPECT_THAT(Hear(), ElementsAre("-"));
    // The pen already reports a pressure, but without its tip down there is none to read.
    EXPECT_EQ(painting.GetPenPressure(), std::nullopt);
    pen.Queue(pen.tip, true);
    EXPECT_THAT(Hear(), ElementsAre("down 10,20"));
    EXPECT_EQ(painting.GetPenPressure(), 0.25f);
    // Removing a device in the middle of a stroke has to lift the stroke.
    devices.RemoveDevice(pen);
    EXPECT_THAT(Hear(), ElementsAre("up"));

    WintabPenState state{{}, {30, 40}, 0.5f, {0, 0.5f}};
    auto& tablet = devices.AddDevice<WintabLibDevice>();
    tablet.QueueState(state.WithButton(WintabButton::Tip, true));
    EXPECT_THAT(Hear(), ElementsAre("down 30,40"));
    EXPECT_EQ(painting.GetPenPressure(), 0.5f);
    EXPECT_EQ(painting.WheelDirection(), 60.0f);
    tablet.QueueState(state.WithButton(WintabButton::Tip, false));
    EXPECT_THAT(Hear(), ElementsAre("up"));

    devices.AddDevice<SixAxisSensorDevice>().QueueState({.gyro2d = {50, 60}, .click = true});
    EXPECT_THAT(Hear(), ElementsAre("down 50,60"));
}

TEST_F(PaintingInput, TheStickMovesTheVirtualMouseBySquaredTravel) {
    // Travel counts from the dead zone's edge at 0.07: (0.535 - 0.07) / 0.93 = 0.5, squared 0.25,
    // times the full speed of 11 pixels a frame gives 2.75. Slow mode is a quarter of full speed,
    // which is also 2.75.
    const struct {
        const char* name;
        float stick;
        bool isSlow;
        bool isSwapping;
        const char* position;
    } cases[] = {
        {"inside the dead zone", 0.07f, false, false, "100,50"},
        {"half travel", 0.535f, false, false, "102.75,50"},
        {"full travel", 1.0f, false, false, "111,50"},
        {"slow mode", 1.0f, true, false, "102.75,50"},
        {"the canvas swapper has the stick", 1.0f, false, true, "100,50"},
    };

    Gamepad& gamepad = devices.AddDevice<Gamepad>();
    gamepad.Queue(gamepad.buttonEast, true);
    EXPECT_THAT(Hear(2), testing::Each("-")) << "it starts disabled";

    GamepadVMD::Enable();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gamepad.Queue(gamepad.leftStick, Vec2(c.stick, 0.0f));
        // Lets the stick's new value arrive, and in the first case the press as well, so the
        // measured frame reads "held".
        Hear();
        // Both switches are static and carry over from case to case, so each case sets them. Warp
        // comes last to leave exactly one frame of travel to measure.
        GamepadVMD::EnableSlowMode(c.isSlow);
        GamepadVMD::StartUsingCanvasSwapper(c.isSwapping);
        GamepadVMD::Warp({100, 50});
        EXPECT_THAT(Hear(), ElementsAre(std::string("held ") + c.position));
    }

    devices.RemoveDevice(gamepad);
    EXPECT_EQ(Hear(2).back(), "up");
}

} // namespace
} // namespace Marovane::InputManagement
