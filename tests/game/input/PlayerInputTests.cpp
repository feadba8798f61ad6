/*
 * Feeds faked presses, moves and sensor readings to the player's input, then checks what listeners
 * hear and what the getters report. A test registers its listeners, queues events through Fake or
 * a device, and calls Hear() to run the frame in which they take effect. Hear() also hands back
 * the notes gathered so far, so the next expectation starts from an empty list.
 */
#include "InputFixture.h"
#include "engine/input/devices/Accelerometer.h"
#include "game/contracts/input/IActuationSelector.h"
#include "game/input/controls/ControlSchemeThingy.h"
#include "game/input/controls/PlayerControls.h"
#include "game/input/devices/SixAxisSensorDevice.h"

namespace Marovane::InputManagement {
namespace {

class PlayerInput : public InputFixture {
protected:
    ActuationScheme SchemeAfterFrame() {
        Hear();
        return Inject::Get<IActuationSelector>()->Current();
    }
};

// Lower numbers hear first. "passed" at 0 returns false and lets the press through to "handled" at
// 1, whose true ends the round, so "late" at 2 stays silent although it was added first.
TEST_F(PlayerInput, EachPressIsHeardOnceAndOnlyUntilItIsHandled) {
    player.AddInteractListener(Note("late", true), 2);
    player.AddInteractListener(Note("handled", true), 1);
    player.AddInteractListener(Note("passed", false), 0);

    Fake::MouseDown({10, 20});
    Fake::MouseMove({50, 60});
    EXPECT_THAT(Hear(), ElementsAre("passed false", "handled false"));
    EXPECT_TRUE(player.IsInteractDown());

    EXPECT_THAT(Hear(), IsEmpty());
    EXPECT_TRUE(player.IsInteract() && !player.IsInteractDown());
    EXPECT_EQ(player.GetCursorPosition(), Vec2(50, 60));

    // Losing focus releases the held press without calling the interact listeners.
    Fake::LoseFocus();
    EXPECT_THAT(Hear(), IsEmpty());
    EXPECT_TRUE(player.IsInteractUp() && !player.IsInteract());

    // Down and up fall within one frame: the listeners still hear the press, yet the state already
    // reads as released.
    Fake::KeyDown(SDL_SCANCODE_SPACE);
    Fake::KeyUp(SDL_SCANCODE_SPACE);
    EXPECT_THAT(Hear(), ElementsAre("passed true", "handled true"));
    EXPECT_TRUE(player.IsInteractUp() && !player.IsInteractDown());
}

TEST_F(PlayerInput, EscapePausesAndTippingThePhoneScans) {
    player.AddTogglePauseListener(Note("pause", true), 0);
    player.AddOnScanListener(Note("scan", true), 0);

    Fake::KeyDown(SDL_SCANCODE_ESCAPE);
    Fake::KeyUp(SDL_SCANCODE_ESCAPE);
    EXPECT_THAT(Hear(2), ElementsAre("pause false"));

    auto& sensor = devices.AddDevice<Accelerometer>();
    // The limit lies on y: exactly 0.5 is silent despite 9 on the other axes, and 0.49 scans.
    sensor.Queue(sensor.acceleration, Vec3(9.0f, 0.5f, -9.0f));
    EXPECT_THAT(Hear(), IsEmpty());
    sensor.Queue(sensor.acceleration, Vec3(0.0f, 0.49f, 0.0f));
    EXPECT_THAT(Hear(), ElementsAre("scan false"));
}

TEST_F(PlayerInput, ADisabledUpdaterFreezesTheInputAndNothingStaysHeldAfterIt) {
    Fake::MouseDown({10, 20});
    Fake::KeyDown(SDL_SCANCODE_D);
    Hear();

    // Both releases arrive while the updater is off. player keeps its last values, the injected
    // IPlayerInput answers nullopt, and the first frame after enabling catches up with the
    // releases.
    MonoInputUpdater::Instance()->SetEnabled(false);
    Fake::MouseUp({10, 20});
    Fake::KeyUp(SDL_SCANCODE_D);
    Hear(3);
    EXPECT_TRUE(player.IsInteract());
    EXPECT_EQ(player.GetMoveAxis(), Vec2(1, 0));
    EXPECT_EQ(Inject::Get<IPlayerInput>()->GetMoveAxis(), std::nullopt);

    MonoInputUpdater::Instance()->SetEnabled(true);
    Hear();
    EXPECT_FALSE(player.IsInteract());
    EXPECT_EQ(Inject::Get<IPlayerInput>()->GetMoveAxis(), Vec2(0, 0));
}

TEST_F(PlayerInput, TheSchemeFollowsTheDeviceThatIsClearlyInUse) {
    using enum ActuationScheme;
    Mouse& mouse = devices.GetMouse();
    // The using enum above makes Gamepad mean the enumerator, so the device type needs its
    // namespace.
    auto& gamepad = devices.AddDevice<Engine::Gamepad>();

    Fake::MouseMove({400, 400});
    EXPECT_EQ(SchemeAfterFrame(), Gamepad) << "hovering is no input";
    Fake::MouseDown({400, 400});
    Fake::MouseUp({400, 400});
    EXPECT_EQ(SchemeAfterFrame(), Touch);
    EXPECT_EQ(SchemeAfterFrame(), Touch);

    mouse.Queue(mouse.position, Vec2(300, 0));
    EXPECT_EQ(SchemeAfterFrame(), PointClick);
    gamepad.Queue(gamepad.rightStick, Vec2(0.09f, 0.0f));
    EXPECT_EQ(SchemeAfterFrame(), PointClick);

    gamepad.Queue(gamepad.rightStick, Vec2(0.2f, 0.0f));
    // The pointer is weighed by its distance from the origin: (300, 0) to (0, 300) keeps that at
    // 300, so the stick wins the frame.
    mouse.Queue(mouse.position, Vec2(0, 300));
    EXPECT_EQ(SchemeAfterFrame(), Gamepad) << "a pointer that circles the origin weighs nothing";

    auto& gyro = devices.AddDevice<SixAxisSensorDevice>();
    gyro.SetStatus({0, /*shouldPopRecal=*/true, /*detachedJoyCons=*/true, false, /*calibrating=*/true});
    EXPECT_EQ(SchemeAfterFrame(), PointClick);
    // Reading the popup flag also clears it, hence true once and then false.
    EXPECT_TRUE(gyro.ShouldShowRecalibratePopup());
    EXPECT_FALSE(gyro.ShouldShowRecalibratePopup());
}

TEST_F(PlayerInput, EachCopyOfTheControlsHasItsOwnMapsAndReceivers) {
    struct Receiver : IParentalGateActions {
        void OnTouchPosition(const InputContext& context) override { moves += context.Performed(); }
        int moves = 0;
    } receiver;

    PlayerControls enabled, disabled;
    enabled.ParentalGate.Enable();
    enabled.ParentalGate.AddCallbacks(&receiver);
    // Adding the same receiver again has no effect: one press gives one call, and a single removal
    // silences it.
    enabled.ParentalGate.AddCallbacks(&receiver);
    disabled.ParentalGate.AddCallbacks(&receiver);

    Fake::MouseDown({10, 20});
    Hear();
    EXPECT_EQ(receiver.moves, 1);

    enabled.ParentalGate.RemoveCallbacks(&receiver);
    Fake::MouseMove({30, 40});
    Hear();
    EXPECT_EQ(receiver.moves, 1);
    // Without callbacks the enabled map still tracks its value, while the one that was not enabled
    // stays at zero.
    EXPECT_EQ(enabled.ParentalGate.TouchPosition.ReadValue<Vec2>(), Vec2(30, 40));
    EXPECT_EQ(disabled.ParentalGate.TouchPosition.ReadValue<Vec2>(), Vec2(0, 0));
}

TEST_F(PlayerInput, OneUserOwnsEveryDeviceAsItComesAndGoes) {
    const PlayerControls controls;
    const ControlScheme schemes[] = {controls.MobileScheme(), controls.KeyboardMouseScheme()};
    const ControlSchemeThingy owner(schemes);
    const std::size_t atFirst = devices.Devices().size();

    Gamepad& gamepad = devices.AddDevice<Gamepad>();
    EXPECT_EQ(owner.User().Filter().devices->size(), atFirst + 1);
    devices.RemoveDevice(gamepad);
    Hear();
    EXPECT_EQ(owner.User().Filter().devices->size(), atFirst);
    EXPECT_EQ(owner.User().Filter().group, "Keyboard & Mouse");
}

} // namespace
} // namespace Marovane::InputManagement
