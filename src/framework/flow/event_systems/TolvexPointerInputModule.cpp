/*
 * Turns mouse and touch state into pointer events for the objects under each pointer. A gathering
 * step refreshes a pointer's record with position, movement and raycast, and returns it with what
 * its button did in this frame. The processing steps then send press, release, hover and drag
 * events from that record. It lives on between frames, so a drag or release relies on the targets
 * that the press stored in it.
 */
#include "framework/flow/event_systems/TolvexPointerInputModule.h"

#include "engine/base/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/UiEvents.h"

namespace Tolvex::EventSystems {

namespace {

constexpr float doubleClickSeconds = 0.3f;

// A press and release within one frame keep a state of their own, so a very short tap is not lost.
FramePressState StateOf(bool isPressed, bool isReleased) {
    if (isPressed)
        return isReleased ? FramePressState::PressedAndReleased : FramePressState::Pressed;
    return isReleased ? FramePressState::Released : FramePressState::NotChanged;
}

void LetGoOfPress(PointerEventData& pointer) {
    pointer.eligibleForClick = false;
    // After a drag has taken over, the press is already null; the test keeps the last real target
    // for counting repeated clicks.
    if (pointer.pointerPress)
        pointer.lastPress = pointer.pointerPress;
    pointer.pointerPress = nullptr;
    pointer.rawPointerPress = nullptr;
}

} // namespace

bool MouseButtonEventData::PressedThisFrame() const {
    return buttonState == FramePressState::Pressed || buttonState == FramePressState::PressedAndReleased;
}

bool MouseButtonEventData::ReleasedThisFrame() const {
    return buttonState == FramePressState::Released || buttonState == FramePressState::PressedAndReleased;
}

bool MouseState::AnyPressesThisFrame() const {
    return std::ranges::any_of(trackedButtons, &MouseButtonEventData::PressedThisFrame);
}

bool MouseState::AnyReleasesThisFrame() const {
    return std::ranges::any_of(trackedButtons, &MouseButtonEventData::ReleasedThisFrame);
}

bool TolvexPointerInputModule::ShouldStartDrag(Vec2 pressPos, Vec2 currentPos, float threshold,
                                               bool useDragThreshold) {
    // Compares squares, which spares a root. With a threshold of 10, a move by (6, 8) gives 36 +
    // 64 = 100 and just starts the drag.
    return !useDragThreshold || LengthSquared(currentPos - pressPos) >= threshold * threshold;
}

void TolvexPointerInputModule::DeactivateModule() {
    for (auto& [id, pointer] : pointerData) {
        HandlePointerExitAndEnter(pointer, nullptr);
        pointer = {};
    }
    // The emptied records have lost their id and position. Forgetting the ids makes RecordOf fill
    // both in again, so the first mouse movement afterwards is zero and not a jump.
    knownPointers.clear();
    GetEventSystem().SetSelected(nullptr);
}

PointerEventData& TolvexPointerInputModule::RecordOf(int id, Vec2 position) {
    // A map's nodes stay in place when others are added, so the record pointers handed out in
    // MouseButtonEventData remain valid.
    PointerEventData& pointer = pointerData[id];
    if (knownPointers.insert(id).second) {
        pointer.pointerId = id;
        pointer.position = position;
    }
    pointer.used = false;
    return pointer;
}

RaycastResult TolvexPointerInputModule::Raycast(const PointerEventData& pointer) {
    EventSystem::RaycastAll(pointer, hits);
    const RaycastResult first = FindFirstRaycast(hits);
    // Clearing keeps the capacity, so the next raycast can use the same memory.
    hits.clear();
    return first;
}

MouseState TolvexPointerInputModule::GetMousePointerEventData() {
    const Vec2 position = Input().MousePosition();
    PointerEventData& left = RecordOf(kMouseLeftId, position);
    // Taken before the position is overwritten: from (100, 50) to (110, 50) gives (10, 0).
    left.delta = position - left.position;
    left.position = position;
    left.scrollDelta = Input().MouseScrollDelta();
    left.currentRaycast = Raycast(left);

    MouseState state;
    for (const auto& [button, id] :
         {std::pair(MouseButton::Left, kMouseLeftId), std::pair(MouseButton::Right, kMouseRightId),
          std::pair(MouseButton::Middle, kMouseMiddleId)}) {
        // One raycast serves all three buttons. The hovered object is copied as well, because
        // Release compares it with what lies under the pointer.
        PointerEventData& pointer = RecordOf(id, position);
        pointer.button = button;
        pointer.position = left.position;
        pointer.delta = left.delta;
        pointer.scrollDelta = left.scrollDelta;
        pointer.currentRaycast = left.currentRaycast;
        pointer.pointerEnter = left.pointerEnter;

        state.trackedButtons[static_cast<std::size_t>(button)] = {
            StateOf(Input().GetMouseButtonDown(button), Input().GetMouseButtonUp(button)), &pointer};
    }
    return state;
}

MouseButtonEventData TolvexPointerInputModule::GetTouchPointerEventData(const TouchState& touch) {
    // Must come before RecordOf, which makes the id known. A finger seen for the first time counts
    // as pressed even if its Began phase was missed.
    const bool isPressed = !knownPointers.contains(touch.id) || touch.phase == TouchPhase::Began;
    const bool isReleased = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;

    PointerEventData& pointer = RecordOf(touch.id, touch.position);
    // A finger's id can come back, and its record then still holds the place where the earlier
    // touch ended; a press therefore starts without movement.
    pointer.delta = isPressed ? Vec2(0.0f) : touch.position - pointer.position;
    pointer.position = touch.position;
    pointer.currentRaycast = Raycast(pointer);
    return {StateOf(isPressed, isReleased), &pointer};
}

void TolvexPointerInputModule::ProcessMousePress(const MouseButtonEventData& button) {
    // The press goes first, so that a tap within one frame finds its target when it is released.
    if (button.PressedThisFrame())
        Press(*button.buttonData);
    if (button.ReleasedThisFrame())
        Release(*button.buttonData);
}

void TolvexPointerInputModule::Press(PointerEventData& pointer) {
    EventSystem::NotePress(pointer.position);

    // A press on a group that takes no taps just now, as a screen that is still fading in, presses nothing.
    Handle<GameObject> under = pointer.currentRaycast.gameObject;
    if (under && !CanvasGroup::AllAbove(*under.Get(), &CanvasGroup::TakesTaps))
        under = nullptr;
    pointer.eligibleForClick = true;
    // Set before OnInitializePotentialDrag is sent, so a handler that changes it there has the
    // last word for this gesture.
    pointer.useDragThreshold = true;
    pointer.dragging = false;
    pointer.delta = Vec2(0.0f);
    pointer.pressPosition = pointer.position;
    pointer.pressRaycast = pointer.currentRaycast;

    GetEventSystem().SetSteeredByKeys(false);
    // The selection survives only when the press lands on the selected object or on a child that
    // leads up to it.
    if (UiEvents::FindHandler<ISelectHandler>(under) != GetEventSystem().CurrentSelected())
        GetEventSystem().SetSelected(nullptr);

    Handle<GameObject> target = UiEvents::SendUpwards(under, pointer, &IPointerDownHandler::OnPointerDown);
    // An object that handles clicks but not presses must still become the target, since Release
    // clicks only what was stored as pressed.
    if (!target)
        target = UiEvents::FindHandler<IPointerClickHandler>(under);

    const float now = Time::UnscaledNow();
    // Each press restarts the interval. Presses on one target at 1.0, 1.2 and 1.6 seconds, each
    // released before the next, count 1, 2 and 1, as the last gap of 0.4 is too long.
    const bool isRepeat = target == pointer.lastPress && now - pointer.clickTime < doubleClickSeconds;
    pointer.clickCount = isRepeat ? pointer.clickCount + 1 : 1;
    pointer.clickTime = now;
    pointer.pointerPress = target;
    pointer.rawPointerPress = under;

    pointer.pointerDrag = UiEvents::FindHandler<IDragHandler>(under);
    UiEvents::Send(pointer.pointerDrag, pointer, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void TolvexPointerInputModule::Release(PointerEventData& pointer) {
    const Handle<GameObject> under = pointer.currentRaycast.gameObject;
    // Goes to the object that was pressed, even if the pointer has since moved off it.
    UiEvents::Send(pointer.pointerPress, pointer, &IPointerUpHandler::OnPointerUp);

    // A screen that began to close while the pointer was down, as Escape closes one, answers the release with
    // nothing: its controls take no taps from the moment it closes.
    const bool isClick = pointer.eligibleForClick &&
                         pointer.pointerPress == UiEvents::FindHandler<IPointerClickHandler>(under);
    if (isClick && under && CanvasGroup::AllAbove(*under.Get(), &CanvasGroup::TakesTaps))
        UiEvents::Send(pointer.pointerPress, pointer, &IPointerClickHandler::OnPointerClick);
    else if (!isClick && pointer.pointerDrag)
        UiEvents::SendUpwards(under, pointer, &IDropHandler::OnDrop);

    LetGoOfPress(pointer);
    // OnEndDrag finds the press already let go, but dragging and pointerDrag still set; they are
    // reset only after it.
    if (pointer.dragging)
        UiEvents::Send(pointer.pointerDrag, pointer, &IEndDragHandler::OnEndDrag);
    pointer.dragging = false;
    pointer.pointerDrag = nullptr;

    // Leaves everything and then enters what is now under the pointer. Unlike ProcessMove it
    // passes no callback that clears the selection.
    if (under.Get() != pointer.pointerEnter.Get()) {
        HandlePointerExitAndEnter(pointer, nullptr);
        HandlePointerExitAndEnter(pointer, under);
    }
}

void TolvexPointerInputModule::ProcessMove(PointerEventData& pointer) {
    HandlePointerExitAndEnter(pointer, pointer.currentRaycast.gameObject,
                              [this] { GetEventSystem().SetSelected(nullptr); });
}

void TolvexPointerInputModule::ProcessDrag(PointerEventData& pointer) {
    if (!pointer.IsPointerMoving() || !pointer.pointerDrag)
        return;

    // The threshold holds only until the drag begins; after that, moving back close to the start
    // does not stop it.
    if (!pointer.dragging) {
        const float threshold = GetEventSystem().dragThreshold;
        if (!ShouldStartDrag(pointer.pressPosition, pointer.position, threshold, pointer.useDragThreshold))
            return;

        UiEvents::Send(pointer.pointerDrag, pointer, &IBeginDragHandler::OnBeginDrag);
        pointer.dragging = true;
    }

    // When a button inside a scroll view is dragged, the view takes over: the button gets its
    // pointer-up and loses its click. An object that is both pressed and dragged keeps its press.
    if (pointer.pointerPress != pointer.pointerDrag) {
        UiEvents::Send(pointer.pointerPress, pointer, &IPointerUpHandler::OnPointerUp);
        LetGoOfPress(pointer);
    }
    UiEvents::Send(pointer.pointerDrag, pointer, &IDragHandler::OnDrag);
}

} // namespace Tolvex::EventSystems
