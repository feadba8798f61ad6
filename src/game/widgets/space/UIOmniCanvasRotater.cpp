/*
 * Lets a dragged knob steer two transforms. The pointer handlers only record where the knob is
 * wanted and whether it is held; OnFlowUpdate then moves the knob there smoothly and adds its
 * offset to the turn and tilt angles. Hiding the cursor is tracked by a flag that the handlers and
 * OnDisable share.
 */
#include "game/widgets/space/UIOmniCanvasRotater.h"

#include "engine/base/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/input/cursor/ScreenCursor.h"

namespace Marovane::UI {
namespace {

constexpr float knobReach = 50.0f;
constexpr float tiltRate = 0.66f;
constexpr float maxTilt = 45.0f;

} // namespace

void UIOmniCanvasRotater::OnCreate() {
    startPos = RectTransform::Require(Owner()).AnchoredPosition();
}

void UIOmniCanvasRotater::OnDisable() {
    // Brings the cursor back even when the object is disabled in the middle of a drag.
    LetGo();
    FlowComponent::OnDisable();
}

void UIOmniCanvasRotater::OnBeginDrag(PointerEventData& event) {
    pressed = true;
    usingGamepad = false;
    lastPos = event.position;
    velocity = Vec2(0.0f);
}

void UIOmniCanvasRotater::OnDrag(PointerEventData& event) {
    // The exchange yields the previous pointer position while storing the new one, so the knob
    // moves by the difference. Each axis is clamped by itself and the excess is dropped: from 40,
    // a move of 30 stops at 50, and 10 back gives 40 at once.
    buttonPos = glm::clamp(buttonPos + event.position - std::exchange(lastPos, event.position), -knobReach,
                           knobReach);
}

void UIOmniCanvasRotater::LetGo() {
    buttonPos = Vec2(0.0f);
    pressed = false;
    HideCursor(false);
}

void UIOmniCanvasRotater::HideCursor(bool hidden) {
    // Keeps Push and Pop paired: a drag's end and the pointer's release may both ask to show a
    // cursor that was hidden once.
    if (std::exchange(isCursorHidden, hidden) == hidden)
        return;

    if (hidden)
        InputManagement::ScreenCursor::Push(hiddenCursor);
    else
        InputManagement::ScreenCursor::Pop(hiddenCursor);
}

void UIOmniCanvasRotater::OnFlowUpdate() {
    RectTransform& knob = RectTransform::Require(Owner());
    const Vec2 wanted = usingGamepad ? -buttonPos : pressed ? buttonPos : startPos;
    knob.SetAnchoredPosition(
        SmoothDamp(knob.AnchoredPosition(), wanted, velocity, smoothTime, Time::Delta(), maxSpeed));

    // Uses the smoothed position, not the wanted one, so the panel eases in and out. At rotSpeed
    // 1, an offset of 50 turns by 50 degrees a second and tilts by 33.
    Vec2 push = knob.AnchoredPosition() * rotSpeed * Time::Delta();
    // A vertical panel takes the push a quarter turn round: (10, 0) becomes (0, -10), so a
    // sideways push tilts.
    if (mobileSpawner && mobileSpawner->IsVertical())
        push = {push.y, -push.x};
    turn += push.x;
    tilt = Clamp(tilt + push.y * tiltRate, -maxTilt, maxTilt);

    if (xObject)
        xObject->SetLocalRotation(AngleAxis(tilt, Axis::right));
    if (yObject)
        yObject->SetLocalRotation(AngleAxis(180.0f - turn, Axis::up));
    EmitData(isManipulating, pressed);
}

void UIOmniCanvasRotater::Describe(TypeBuilder<UIOmniCanvasRotater>& type) {
    type.Base<FlowComponent>();
    type.Field("isManipulating", &UIOmniCanvasRotater::isManipulating);
    type.Field("smoothTime", &UIOmniCanvasRotater::smoothTime);
    type.Field("maxSpeed", &UIOmniCanvasRotater::maxSpeed);
    type.Field("rotSpeed", &UIOmniCanvasRotater::rotSpeed);
    type.Field("xObject", &UIOmniCanvasRotater::xObject);
    type.Field("yObject", &UIOmniCanvasRotater::yObject);
    type.Field("usingGamepad", &UIOmniCanvasRotater::usingGamepad);
    type.Field("mobileSpawner", &UIOmniCanvasRotater::mobileSpawner);
}

} // namespace Marovane::UI
