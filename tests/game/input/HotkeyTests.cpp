/*
 * Checks how hotkeys reach their listeners, through components that call OnAction, through plain
 * callbacks and through the listener interface. A test adds listeners, fakes key or controller
 * events, and runs frames with Hear to collect what was noted. Priority decides who hears first,
 * the lower number before the higher, and a consuming listener keeps the action from those after
 * it.
 */
#include "InputFixture.h"
#include "game/input/controls/PlayerControls.h"
#include "game/input/hotkeys/HotkeyActions.h"
#include "game/input/hotkeys/InputActionCallback.h"

namespace Marovane::InputManagement {
namespace {

template<class Base, class... Arguments>
struct Widget final : Base {
    void OnAction(Arguments... arguments) override { onAction(arguments...); }

    // Must be set before a frame delivers the action, since calling an empty std::function throws.
    std::function<void(Arguments...)> onAction;
};

class Hotkeys : public InputFixture {
protected:
    template<class T>
    T& Add(const char* action, int priority = 0, bool consume = false) {
        T& widget = host.AddComponent<T>();
        // The fields are filled in while the widget is disabled, so that enabling it finds the
        // action, priority and consume flag already set.
        widget.SetEnabled(false);
        widget.action = action;
        widget.priority = priority;
        widget.consume = consume;
        widget.SetEnabled(true);
        return widget;
    }

    static void Tap(SDL_Scancode key) {
        Fake::KeyDown(key);
        Fake::KeyUp(key);
    }

    IHotkeyInput& hotkeys = *Inject::Get<IHotkeyInput>();
};

TEST_F(Hotkeys, AConsumingButtonHidesItsActionEvenWhenItThrows) {
    auto& front = Add<Widget<ButtonAction>>("71b7d349-0579-4945-8f04-f03b6f5a06d7", 0, true);
    front.onAction = [] { throw std::runtime_error("tripped"); };

    InputActionCallback behind;
    // A path here and an id above name the same action: Escape reaches both listeners.
    behind.action = "Hotkeys/Cancel";
    behind.priority = 1;
    behind.onAction.Add(Note("behind", true));
    behind.Initialize();
    // The second call must not register the callback again, or one tap below would note "behind"
    // twice.
    behind.Initialize();

    Tap(SDL_SCANCODE_ESCAPE);
    EXPECT_THAT(Hear(), IsEmpty());
    // The throw is caught and logged once, and the action still counts as consumed, so "behind"
    // heard nothing.
    EXPECT_EQ(log.Take(LogLevel::Error, "tripped"), 1);

    front.SetEnabled(false);
    Tap(SDL_SCANCODE_ESCAPE);
    EXPECT_THAT(Hear(), ElementsAre("behind"));

    behind.Release();
    Tap(SDL_SCANCODE_ESCAPE);
    EXPECT_THAT(Hear(), IsEmpty());
}

TEST_F(Hotkeys, DataNamesTheActionAndAMistypedOneIsRefused) {
    Types().Add<Widget<ButtonAction>>("Widget");
    GameObject& object =
        SpawnYaml("components: [!Widget {action: Hotkeys/Submit, priority: 3, consume: true}]");
    object.RequireComponent<Widget<ButtonAction>>().onAction = Note("submit", true);

    Tap(SDL_SCANCODE_KP_ENTER);
    EXPECT_THAT(Hear(), ElementsAre("submit"));
    EXPECT_ANY_THROW(SpawnYaml("components: [!Widget {action: Hotkeys/Submot}]"));
}

TEST_F(Hotkeys, ATriggerTapIsAPressAndTheKindsOfValueDoNotStopEachOther) {
    const ActionId swapTool = *PlayerControls::FindActionId("Hotkeys/SwapTool");
    // Both listeners answer true on one action and one priority, yet both are heard, since floats
    // and buttons are passed on separately.
    hotkeys.AddListener(swapTool, IHotkeyInput::OnEvt<float>(Note("float", true)), 0);
    hotkeys.AddListener(swapTool, IHotkeyInput::OnEvt<bool>(Note("button", true)), 0);

    Fake::Controller controller;
    controller.SetTrigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, false);
    Hear(2);

    controller.SetTrigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, true);
    // Holding the trigger tells nobody anything. The tap is reported on release, which is why the
    // float arrives as 0 while the button arrives as true.
    EXPECT_THAT(Hear(5), IsEmpty());
    controller.SetTrigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, false);
    EXPECT_THAT(Hear(), ElementsAre("float 0", "button true"));
}

TEST_F(Hotkeys, ADPadActsOnceAStickEveryFrameAndASliderIsRead) {
    Add<Widget<DPadAction, Vec2>>("Hotkeys/DPad Color Selection").onAction = Note("dpad", true);
    const auto& slider = Add<SliderAction>("Hotkeys/SizeSlider");
    Fake::Controller controller;
    Hear(2);

    controller.SetButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    controller.SetButton(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);
    // Two frames with the button held give one line, while the slider notifies nobody and is
    // polled for its value.
    EXPECT_THAT(Hear(2), ElementsAre("dpad -1,0"));
    EXPECT_TRUE(slider.IsSliding());
    EXPECT_EQ(slider.Value(), -1.0f);

    controller.Unplug();
    EXPECT_THAT(Hear(), IsEmpty());
    EXPECT_FALSE(slider.IsSliding());

    Add<Widget<JoystickAction, Vec2>>("Hotkeys/Joystick Scroll").onAction = Note("stick", true);
    Fake::KeyDown(SDL_SCANCODE_I);
    // Unlike the pad above, a held stick is reported in each of the two frames, and its release
    // once more as 0,0.
    EXPECT_THAT(Hear(2), ElementsAre("stick 0,1", "stick 0,1"));
    Fake::KeyUp(SDL_SCANCODE_I);
    EXPECT_THAT(Hear(), ElementsAre("stick 0,0"));
}

} // namespace
} // namespace Marovane::InputManagement
