/*
 * Connects the painting screen's input, hints and panel to flow data. Presses are read from the
 * touchscreen or the painting input and tested against the UI by a raycast, a flag with a delay
 * drives the pinch hint, and another flag switches the d-pad colour selection. The panel binding
 * compares the spawner's active panel and the rotation index with those it handled last, and
 * starts a coroutine when either differs. That coroutine works on the panel member, so only one
 * may run at a time.
 */
#include "game/easel/bindings/PaintingScreenBindings.h"

#include "engine/animation/Animator.h"
#include "engine/input/InputSystem.h"
#include "engine/input/devices/Touchscreen.h"
#include "engine/scene/data/TypeBuilder.h"
#include "engine/ui/events/EventSystem.h"
#include "game/core/timing/Stopwatch.h"
#include "game/easel/screens/PaintingOnScreen.h"
#include "game/easel/screens/PaintingPanelSpawner.h"
#include "game/widgets/hotkeys/GridHotkeys.h"

namespace Marovane::Easel {

namespace {

// Any hit of the event system's raycast counts, whatever object it belongs to.
bool IsOnScreenGraphic(Vec2 point) {
    PointerEventData pointer;
    pointer.position = point;

    std::vector<RaycastResult> hits;
    EventSystem::RaycastAll(pointer, hits);
    return !hits.empty();
}

} // namespace

void PressOnControlFlowComponent::Describe(TypeBuilder<PressOnControlFlowComponent>& type) {
    type.Base<FlowComponent>();
    type.Field("isInteracting", &PressOnControlFlowComponent::isInteracting).Shorthand();
}

void PressOnControlFlowComponent::OnInit() {
    // A finger that is down already was meant for the town.
    isPressed = PressPoint().has_value();
    // Emits the press state itself, with no raycast: a press held at this moment writes true even
    // if no graphic lies under it, and no press writes false.
    EmitData(isInteracting, isPressed);
}

void PressOnControlFlowComponent::OnFlowUpdate() {
    const std::optional<Vec2> point = PressPoint();
    if (std::exchange(isPressed, point.has_value()) != isPressed)
        EmitData(isInteracting, point && IsOnScreenGraphic(*point));
}

// Touch comes before the painting input. For a finger the result is where it went down, not where
// it is now, so one that slid from a button onto the canvas still gives the button's point. An
// empty result means no press.
std::optional<Vec2> PressOnControlFlowComponent::PressPoint() const {
    // A finger is seen here at least a frame before it counts as painting.
    const auto fingers = InputSystem::Get().GetTouchscreen().ActiveFingers();
    if (!fingers.empty())
        return fingers.front().touch.startPosition;

    return paintingInput->IsInteract() ? paintingInput->GetCursorPosition() : std::nullopt;
}

void ShowPinchTutorialFlowComponent::Describe(TypeBuilder<ShowPinchTutorialFlowComponent>& type) {
    type.Base<FlowComponent>();
    type.Field("showPinchGuide", &ShowPinchTutorialFlowComponent::showPinchGuide);
    type.Field("showDelay", &ShowPinchTutorialFlowComponent::showDelay);
}

void ShowPinchTutorialFlowComponent::OnFlowUpdate() {
    const bool isWanted = GetData<bool>(showPinchGuide);
    // Any frame with the flag off sets the time back to zero, so the delay has to pass in one
    // unbroken stretch. With a delay of 3 seconds, 2 seconds on, one frame off and 2 seconds on
    // show nothing.
    timer = isWanted ? timer + Time::Delta() : 0.0f;
    // The flag is tested as well as the timer, since with a delay of 0 the timer alone would pass
    // while the flag is off.
    Owner().RequireComponent<Animator>().SetBool("isShowing", isWanted && timer >= showDelay);
}

void SetColorSwappingActiveFlowComponent::Describe(TypeBuilder<SetColorSwappingActiveFlowComponent>& type) {
    type.Base<FlowComponent>();
    type.Field("boolean", &SetColorSwappingActiveFlowComponent::boolean);
    type.Field("inverted", &SetColorSwappingActiveFlowComponent::inverted);
}

void SetColorSwappingActiveFlowComponent::OnChanged() {
    // Not-equal acts as an optional negation: true with inverted set gives false, and false with
    // inverted set gives true.
    Owner().RequireComponent<UI::InvokeDPadColorSelectionInputAction>().active =
        GetData<bool>(boolean) != inverted;
}

void RotatePaintingPanelFlowComponent::Describe(TypeBuilder<RotatePaintingPanelFlowComponent>& type) {
    type.Base<FlowComponent>();
    type.Field("rotIndex", &RotatePaintingPanelFlowComponent::rotIndex);
    type.Field("rotateTime", &RotatePaintingPanelFlowComponent::rotateTime);
    type.Field("rotateCurve", &RotatePaintingPanelFlowComponent::rotateCurve);
    type.Field("rotateAudio", &RotatePaintingPanelFlowComponent::rotateAudio);
}

void RotatePaintingPanelFlowComponent::OnFlowUpdate() {
    PaintingPanelRotaterInfo* active = Owner().RequireComponent<PaintingPanelSpawner>().Active();
    const int index = GetData<int>(rotIndex);
    if (!active || (panel == active && index == shownIndex))
        return;

    // The sound belongs to a turn of the panel already shown. A panel seen for the first time is
    // brought to its rotation silently.
    if (panel == active && rotateAudio)
        rotateAudio->PlayOneShot();

    panel = active;
    shownIndex = index;
    // The old routine must stop first: it reads the panel member on each pass, so it would move
    // the new panel's controls against the new routine.
    rotation.Stop();
    rotation = StartCoroutine(Rotate(index));
}

Routine RotatePaintingPanelFlowComponent::Rotate(int index) {
    // Starts from the present rotation, so a turn that interrupts another goes on from where that
    // one had got to.
    const Quat from = panel->panelToRotate->LocalRotation();
    const Quat to = PaintingOnScreen::Turned(index);
    panel->buttonReferenceContainer->SetLocalRotation(to);

    // Each goes to the middle of one side. Local positions, since the whole panel may be swinging in.
    const std::array controls{panel->buttonContainer, panel->nameInputContainer, panel->toolsContainer};
    const std::array starts{controls[0]->LocalPosition(), controls[1]->LocalPosition(),
                            controls[2]->LocalPosition()};
    // Corner numbers wrap round the four positions, so corner 4 is corner 0.
    const auto corner = [this](int k) { return panel->buttonContainerPositions[Modulo(k, 4)]->Position(); };

    const Stopwatch stopwatch = Stopwatch::Create();
    // The panel is tested again after each wait, as it may have been destroyed in the meantime.
    for (bool isDone = false; !isDone && panel;) {
        // The last pass uses a share of exactly 1, whatever the curve or frame times give, so the
        // turn ends on its target. A rotateTime of 0 is done on the first pass and never reaches
        // the division.
        isDone = stopwatch.Elapsed() >= rotateTime;
        const float share = isDone ? 1.0f : rotateCurve.Evaluate(stopwatch.Elapsed() / rotateTime);
        panel->panelToRotate->SetLocalRotation(SlerpUnclamped(from, to, share));

        for (int i = 0; i < static_cast<int>(controls.size()); ++i) {
            // The midpoint of two neighbouring corners, one side further back for each control. At
            // index 3 the buttons go between corners 0 and 3, the name input between 3 and 2, and
            // the tools between 2 and 1. It is worked out anew each frame, so the target follows a
            // panel that moves.
            const Vec3 side = 0.5f * (corner(index + 1 - i) + corner(index - i));
            controls[i]->SetLocalPosition(
                Lerp(starts[i], controls[i]->Parent()->InverseTransformPoint(side), share));
        }
        co_await EndOfFrame{};
    }
}

} // namespace Marovane::Easel
