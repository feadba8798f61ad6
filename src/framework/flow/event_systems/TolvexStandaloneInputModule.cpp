#include "framework/flow/event_systems/TolvexStandaloneInputModule.h"

#include "engine/base/Time.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/UiEvents.h"

namespace Tolvex::EventSystems {

namespace {

bool IsAtRest(Vec2 vector) {
    return Approximately(vector.x, 0.0f) && Approximately(vector.y, 0.0f);
}

bool IsOnScreen(const GameObject* selected) {
    if (!selected || !selected->IsActiveInHierarchy())
        return false;

    const Selectable* control = selected->GetComponent<Selectable>();
    return !control || control->IsInteractable();
}

} // namespace

void TolvexStandaloneInputModule::UpdateModule() {
    lastMousePosition = std::exchange(mousePosition, Input().MousePosition());
}

bool TolvexStandaloneInputModule::IsModuleSupported() const {
    return allowActivationOnMobileDevice || Input().IsMousePresent();
}

bool TolvexStandaloneInputModule::ShouldActivateModule() const {
    const bool hasInput = Input().GetButtonDown(submitButton) || Input().GetButtonDown(cancelButton) ||
                          mousePosition != lastMousePosition ||
                          Input().GetMouseButtonDown(MouseButton::Left) || !IsAtRest(RawMove());
    return IsActiveAndEnabled() && hasInput;
}

void TolvexStandaloneInputModule::ActivateModule() {
    lastMousePosition = mousePosition = Input().MousePosition();

    EventSystem& events = GetEventSystem();
    if (!events.CurrentSelected())
        events.SetSelected(events.LastSelected() ? events.LastSelected() : events.firstSelected.Get());
}

void TolvexStandaloneInputModule::Process() {
    const bool isUpdateUsed = SendUpdateEventToSelectedObject();
    if (GetEventSystem().sendsNavigationEvents && !isUpdateUsed && !SendMoveEventToSelectedObject())
        SendSubmitEventToSelectedObject();

    ProcessMouseEvent();
    ProcessWheel();
}

bool TolvexStandaloneInputModule::SendUpdateEventToSelectedObject() {
    BaseEventData event;
    UiEvents::Send(GetEventSystem().CurrentSelected(), event, &IUpdateSelectedHandler::OnUpdateSelected);
    return event.used;
}

bool TolvexStandaloneInputModule::SendMoveEventToSelectedObject() {
    const float now = Time::UnscaledNow();
    const glm::bvec2 isFresh(Input().GetButtonDown(horizontalAxis), Input().GetButtonDown(verticalAxis));
    if (!glm::any(isFresh) && now <= nextAction)
        return false;

    // The first press of a direction, with nothing selected, selects the control that the screen offers first.
    // A control of a screen that has gone, as the title's Play once it has opened the slots, is nothing.
    EventSystem& events = GetEventSystem();
    if (glm::any(isFresh))
        events.SetSteeredByKeys(true);
    if (!IsOnScreen(events.CurrentSelected()) && glm::any(isFresh)) {
        if (GameObject* first = events.firstSelected.Get(); IsOnScreen(first)) {
            events.SetSelected(first);
            nextAction = now + 1.0f / inputActionsPerSecond;
            return true;
        }
    }

    AxisEventData event;
    event.moveVector = glm::mix(RawMove(), glm::sign(RawMove()), isFresh);
    event.moveDir = DetermineMoveDirection(event.moveVector);
    if (!IsAtRest(event.moveVector))
        UiEvents::Send(GetEventSystem().CurrentSelected(), event, &IMoveHandler::OnMove);

    nextAction = now + 1.0f / inputActionsPerSecond;
    return event.used;
}

void TolvexStandaloneInputModule::SendSubmitEventToSelectedObject() {
    BaseEventData event;
    if (Input().GetButtonDown(submitButton))
        UiEvents::Send(GetEventSystem().CurrentSelected(), event, &ISubmitHandler::OnSubmit);
    if (Input().GetButtonDown(cancelButton))
        UiEvents::Send(GetEventSystem().CurrentSelected(), event, &ICancelHandler::OnCancel);
}

void TolvexStandaloneInputModule::ProcessMouseEvent() {
    const MouseState mouse = GetMousePointerEventData();
    PointerEventData& left = *mouse[MouseButton::Left].buttonData;
    if (!mouse.AnyPressesThisFrame() && !mouse.AnyReleasesThisFrame() && !left.IsPointerMoving() &&
        !left.IsScrolling())
        return;

    ProcessMousePress(mouse[MouseButton::Left]);
    ProcessMove(left);
    ProcessDrag(left);

    for (const MouseButton button : {MouseButton::Right, MouseButton::Middle}) {
        ProcessMousePress(mouse[button]);
        ProcessDrag(*mouse[button].buttonData);
    }

    if (!IsAtRest(left.scrollDelta))
        UiEvents::SendUpwards(left.currentRaycast.gameObject, left, &IScrollHandler::OnScroll);
}

/// The pointer is a finger, which has no wheel and does not hover. A desktop's wheel scrolls all the same.
void TolvexStandaloneInputModule::ProcessWheel() {
    PointerEventData wheel;
    wheel.scrollDelta = Input().WheelNotches();
    if (!wheel.IsScrolling())
        return;

    wheel.position = Input().HoverPosition();
    wheel.currentRaycast = Raycast(wheel);
    UiEvents::SendUpwards(wheel.currentRaycast.gameObject, wheel, &IScrollHandler::OnScroll);
}

void TolvexStandaloneInputModule::Describe(TypeBuilder<TolvexStandaloneInputModule>& type) {
    using Self = TolvexStandaloneInputModule;
    type.Field("horizontalAxis", &Self::horizontalAxis);
    type.Field("verticalAxis", &Self::verticalAxis);
    type.Field("submitButton", &Self::submitButton);
    type.Field("cancelButton", &Self::cancelButton);
    type.Field("inputActionsPerSecond", &Self::inputActionsPerSecond).Range(0.1f, 1000.0f);
    type.Field("allowActivationOnMobileDevice", &Self::allowActivationOnMobileDevice);
}

} // namespace Tolvex::EventSystems
