/*
 * Feeds faked keyboard, wheel and gamepad events through the input system and checks which action
 * listeners run, in what order and with what value. The fixture loads one JSON asset, records the
 * performed and canceled reports of its map and enables it; a test then queues events and calls
 * Hear, which runs frames and hands over what was recorded since the last call. The expected
 * strings therefore depend on the JSON bindings as well as on Describe's format. Because Hear
 * empties the record, a call whose result is dropped serves to discard the reports of a test's
 * setup.
 */
#include "InputSystemFixture.h"
#include "engine/base/EnumNames.h"
#include "engine/input/actions/InputActionAsset.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Jump has a control in each of two groups and one on a device that is never there. Walk mixes a
// composite, which has only its up and right parts, with a stick, so two sources can compete for
// it. Zoom drops x and halves y.
constexpr std::string_view assetText = R"json({"version": 1, "maps": [{"name": "Test",
  "actions": [
    {"name": "Jump", "type": "Button", "id": "00000000-0000-0000-0000-000000000001"},
    {"name": "Confirm", "type": "PassThrough", "id": "00000000-0000-0000-0000-000000000002"},
    {"name": "Walk", "type": "Value", "id": "00000000-0000-0000-0000-000000000003", "initialStateCheck": true},
    {"name": "Swap", "type": "Button", "id": "00000000-0000-0000-0000-000000000004"},
    {"name": "Zoom", "type": "Value", "id": "00000000-0000-0000-0000-000000000005"}],
  "bindings": [
    {"action": "Jump", "path": "<Keyboard>/space", "groups": "Desk"},
    {"action": "Jump", "path": "<Gamepad>/buttonSouth", "groups": "Sofa"},
    {"action": "Jump", "path": "<Absent Device>/button"},
    {"action": "Confirm", "path": "<Keyboard>/enter"},
    {"action": "Walk", "path": "2DVector", "isComposite": true},
    {"action": "Walk", "name": "up", "path": "<Keyboard>/w", "isPartOfComposite": true},
    {"action": "Walk", "name": "right", "path": "<Keyboard>/d", "isPartOfComposite": true},
    {"action": "Walk", "path": "<Gamepad>/leftStick"},
    {"action": "Swap", "path": "<Gamepad>/leftTrigger", "interactions": "Tap(duration=0.4)"},
    {"action": "Zoom", "path": "<Mouse>/scroll", "processors": "ScaleVector2(x=0,y=0.5)"}]}]})json";

class Actions : public InputSystemFixture {
protected:
    // Only performed and canceled are recorded; a test that needs started adds its own listener.
    // The listeners go in before Enable, so the record starts with the first report.
    Actions() {
        for (InputAction& action : asset.GetMap("Test").Actions()) {
            for (auto* event : {&action.performed, &action.canceled})
                event->Add([this](const InputContext& context) { heard.push_back(Describe(context)); });
        }
        asset.Enable();
    }

    // The value is read as a vector first and as a number only if that vector is zero. So a
    // pressed button prints "1", a held W prints "0.0,1.0", and a stick or composite at rest
    // prints "0", not "0.0,0.0".
    static std::string Describe(const InputContext& context) {
        const Vec2 vector = context.ReadValue<Vec2>();
        // Adding 0.0f turns a y of negative zero into plain zero, which would otherwise print as
        // "-0.0".
        const std::string value = vector == Vec2(0.0f)
                                      ? fmt::format("{:.0f}", context.ReadValue<float>())
                                      : fmt::format("{:.1f},{:.1f}", vector.x, vector.y + 0.0f);
        return fmt::format("{} {} {}", context.action->Name(), EnumName(context.phase), value);
    }

    // The reports of several frames come back as one flat list, so use a single frame where it
    // matters which frame made a report.
    std::vector<std::string> Hear(int frames = 1) {
        Update(frames);
        return std::exchange(heard, {});
    }

    InputActionAsset asset{assetText};
    std::vector<std::string> heard;
};

TEST_F(Actions, EachTypeReportsAPressAndReleaseOfOneFrameInThatFrame) {
    // The KeyDown that passes true must add no report. On release the Button type is canceled,
    // while the PassThrough type is performed once more with 0.
    for (const SDL_Scancode key : {SDL_SCANCODE_SPACE, SDL_SCANCODE_RETURN}) {
        Fake::KeyDown(key);
        Fake::KeyDown(key, true);
        Fake::KeyUp(key);
    }
    // The four events give four states within one frame: W alone is (0,1), both keys are a
    // diagonal of length one (0.7,0.7), D alone is (1,0), and then nothing is held.
    Fake::KeyDown(SDL_SCANCODE_W);
    Fake::KeyDown(SDL_SCANCODE_D);
    Fake::KeyUp(SDL_SCANCODE_W);
    Fake::KeyUp(SDL_SCANCODE_D);

    EXPECT_THAT(Hear(), ElementsAre("Jump Performed 1", "Jump Canceled 0", "Confirm Performed 1",
                                    "Confirm Performed 0", "Walk Performed 0.0,1.0", "Walk Performed 0.7,0.7",
                                    "Walk Performed 1.0,0.0", "Walk Canceled 0"));
}

TEST_F(Actions, TheWheelReadsForOneUpdateAndAnEqualTurnIsHeardAgain) {
    // Two notches in one frame add up: the expected 120 is half of 240, so a notch counts 120
    // before Zoom's processor halves it.
    Fake::Wheel(1);
    Fake::Wheel(1);
    EXPECT_THAT(Hear(), ElementsAre("Zoom Performed 0.0,120.0"));
    // This turn also comes to 120. It is heard only because the wheel falls back to zero between
    // updates, hence the cancel ahead of it.
    Fake::Wheel(2);
    EXPECT_THAT(Hear(), ElementsAre("Zoom Canceled 0", "Zoom Performed 0.0,120.0"));
    EXPECT_THAT(Hear(2), ElementsAre("Zoom Canceled 0"));
}

TEST_F(Actions, AGamepadWorksOncePluggedInAndLetsGoWhenUnplugged) {
    // The asset is enabled and a frame has run before the controller exists, so its gamepad
    // bindings must take hold of a device that arrives later.
    Update();
    Fake::Controller controller;
    Update();

    controller.SetLeftStick({0.05f, 0.0f});
    EXPECT_THAT(Hear(), IsEmpty()) << "a drifting stick";

    controller.SetLeftStick({1.0f, 0.0f});
    controller.SetButton(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_THAT(Hear(), ElementsAre("Walk Performed 1.0,0.0", "Jump Performed 1"));

    Fake::KeyDown(SDL_SCANCODE_SPACE);
    Fake::KeyUp(SDL_SCANCODE_SPACE);
    EXPECT_THAT(Hear(), IsEmpty()) << "the other control still holds the action";

    // Unplugging releases both held controls at once, and the order of the two cancels is left
    // open.
    controller.Unplug();
    EXPECT_THAT(Hear(), testing::UnorderedElementsAre("Walk Canceled 0", "Jump Canceled 0"));
    EXPECT_EQ(input.CurrentGamepad(), nullptr);
}

TEST_F(Actions, OnlyAQuickReleasePerformsATap) {
    Gamepad& gamepad = input.AddDevice<Gamepad>();

    // The tap lasts 0.4 s at most. At sixty frames a second 22 frames make 0.37 s and the 27
    // further down make 0.45 s, so both counts depend on the test's frame length.
    gamepad.Queue(gamepad.leftTrigger, 1.0f);
    EXPECT_THAT(Hear(22), IsEmpty());
    gamepad.Queue(gamepad.leftTrigger, 0.0f);
    // A tap is performed by the release, so the value read at that moment is already 0.
    EXPECT_THAT(Hear(), ElementsAre("Swap Performed 0"));

    gamepad.Queue(gamepad.leftTrigger, 1.0f);
    EXPECT_THAT(Hear(27), ElementsAre("Swap Canceled 0"));
    // The tap has already run out, so neither a lighter pull nor the late release may start or
    // finish another.
    gamepad.Queue(gamepad.leftTrigger, 0.9f);
    gamepad.Queue(gamepad.leftTrigger, 0.0f);
    EXPECT_THAT(Hear(), IsEmpty());

    // Losing focus lets go of the trigger at once, which must count as a cancel and not as a very
    // quick tap.
    gamepad.Queue(gamepad.leftTrigger, 1.0f);
    Fake::LoseFocus();
    EXPECT_THAT(Hear(), ElementsAre("Swap Canceled 0"));
}

TEST_F(Actions, AMapCatchesUpWithWhatHappenedWhileItWasDisabled) {
    Fake::KeyDown(SDL_SCANCODE_SPACE);
    Fake::KeyDown(SDL_SCANCODE_RETURN);
    // Drops the two presses, so that what follows holds only the effects of disabling and
    // enabling.
    Hear();

    asset.Disable();
    Fake::KeyUp(SDL_SCANCODE_SPACE);
    Fake::KeyUp(SDL_SCANCODE_RETURN);
    Fake::KeyDown(SDL_SCANCODE_W);
    EXPECT_THAT(Hear(), IsEmpty());

    // Both releases were missed and are made up for now, in each type's own way. Walk reports W,
    // pressed in the meantime, as it asks for an initial state check.
    asset.Enable();
    EXPECT_THAT(Hear(), ElementsAre("Jump Canceled 0", "Confirm Performed 0", "Walk Performed 0.0,1.0"));
    // Enabling an enabled asset must not repeat the state check, or Walk would be performed a
    // second time.
    asset.Enable();
    EXPECT_THAT(Hear(), IsEmpty());
}

TEST_F(Actions, AFilterLeavesOnlyTheBindingsOfItsScheme) {
    Gamepad& gamepad = input.AddDevice<Gamepad>();
    // Space belongs to the group "Desk" and falls silent; the south button belongs to "Sofa" and
    // still works.
    asset.SetFilter({.group = "Sofa"});

    Fake::KeyDown(SDL_SCANCODE_SPACE);
    EXPECT_THAT(Hear(), IsEmpty());
    gamepad.Queue(gamepad.buttonSouth, true);
    EXPECT_THAT(Hear(), ElementsAre("Jump Performed 1"));
}

TEST_F(Actions, AReportNamesTheControlThatMadeItAndNoneAtRest) {
    Gamepad& gamepad = input.AddDevice<Gamepad>();
    std::vector<const InputControl*> controls;
    // These listeners run beside the fixture's own and keep only the control; null stands for a
    // report that no single control made.
    for (InputAction& action : asset.GetMap("Test").Actions()) {
        for (auto* event : {&action.performed, &action.canceled})
            event->Add([&](const InputContext& context) { controls.push_back(context.control); });
    }
    const auto reportedBy = [&] {
        Update();
        return std::exchange(controls, {});
    };

    gamepad.Queue(gamepad.buttonSouth, true);
    EXPECT_THAT(reportedBy(), ElementsAre(&gamepad.buttonSouth));
    EXPECT_EQ(&gamepad.buttonSouth.Device(), &gamepad);
    gamepad.Queue(gamepad.buttonSouth, false);
    EXPECT_THAT(reportedBy(), ElementsAre(nullptr));

    // The stick at 0.5 loses to W, whose composite has length 1. A composite is no single control,
    // so its report names none, and the stick takes over again once W is up.
    gamepad.Queue(gamepad.leftStick, Vec2(0.5f, 0.0f));
    EXPECT_THAT(reportedBy(), ElementsAre(&gamepad.leftStick));
    Fake::KeyDown(SDL_SCANCODE_W);
    EXPECT_THAT(reportedBy(), ElementsAre(nullptr)) << "the keys' composite is the stronger";
    Fake::KeyUp(SDL_SCANCODE_W);
    EXPECT_THAT(reportedBy(), ElementsAre(&gamepad.leftStick));
}

TEST_F(Actions, AListenerMayThrowOrDestroyAnAssetAndTheOthersStillRun) {
    auto other = std::make_unique<InputActionAsset>(assetText);
    other->Enable();
    // The same Space press would perform this Jump too, but its asset is destroyed while started
    // is being reported, so the listener must never run.
    other->FindAction("Jump")->performed.Add(
        [](const InputContext&) { ADD_FAILURE() << "it was destroyed"; });

    InputAction& jump = *asset.FindAction("Test/Jump");
    // The listener that throws comes first. If its exception ended the round, the next one would
    // not destroy the other asset and the failure above would be reported.
    jump.started.Add([](const InputContext&) { throw std::runtime_error("tripped"); });
    jump.started.Add([&](const InputContext&) { other.reset(); });

    Fake::KeyDown(SDL_SCANCODE_SPACE);
    EXPECT_THAT(Hear(), ElementsAre("Jump Performed 1"));
    EXPECT_EQ(log.Take(LogLevel::Error, "tripped"), 1);
}

TEST_F(Actions, AMistypedBindingIsNamedAndIgnored) {
    InputAction& jump = *asset.FindAction("Jump");
    jump.AddBinding({.path = "<Keyboard>/spice"});
    jump.AddBinding({.path = "<Keyboard>/x", .processor = "Squash"});

    // X would perform Jump if the binding were kept without its unknown processor; the whole
    // binding has to go.
    Fake::KeyDown(SDL_SCANCODE_X);
    EXPECT_THAT(Hear(), IsEmpty());
    EXPECT_THAT(log.Take(LogLevel::Error),
                ElementsAre(testing::HasSubstr("spice"), testing::HasSubstr("Squash")));
    // A map without any fields is not skipped like a bad binding: loading throws.
    EXPECT_THROW(InputActionAsset(R"({"version": 1, "maps": [{}]})"), std::invalid_argument);
}

TEST_F(Actions, KeysReachATextFieldOrTheActionsButNeverBoth) {
    // W is held before any field takes the keys, so taking them must cancel Walk, although the key
    // is never released.
    Fake::KeyDown(SDL_SCANCODE_W);
    Hear();

    TextFocus earlier, field;
    // The second Take moves the focus on: the earlier field loses it and receives nothing.
    earlier.Take();
    field.Take();
    Fake::KeyDown(SDL_SCANCODE_SPACE);
    Fake::Type("é");
    Fake::KeyDown(SDL_SCANCODE_RETURN);
    EXPECT_THAT(Hear(), ElementsAre("Walk Canceled 0"));

    // Space, the typed text and Enter arrive in that order. The count is asserted because the next
    // lines index into the list.
    ASSERT_EQ(field.Events().size(), 3u);
    EXPECT_EQ(field.Events()[1].text, "é");
    EXPECT_EQ(field.Events()[2].key, Key::Enter);
    EXPECT_FALSE(earlier.IsHeld());
    EXPECT_THAT(earlier.Events(), IsEmpty());

    // Enter went down while the field held the keys. Its repeat and its release still belong to
    // that press and must not reach Confirm, which as a PassThrough would report either change.
    field.Release();
    Fake::KeyDown(SDL_SCANCODE_RETURN, true);
    Fake::KeyUp(SDL_SCANCODE_RETURN);
    EXPECT_THAT(Hear(), IsEmpty()) << "the Enter that closed the field";
    EXPECT_THAT(field.Events(), IsEmpty());

    Fake::KeyDown(SDL_SCANCODE_RETURN);
    EXPECT_THAT(Hear(), ElementsAre("Confirm Performed 1"));
}

} // namespace
} // namespace Engine
