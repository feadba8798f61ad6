#include "framework/flow/event_systems/TolvexStandaloneInputModule.h"

#include "engine/base/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/controls/SelectedFirst.h"
#include "engine/ui/events/UiEvents.h"

namespace Tolvex::EventSystems {

namespace {

bool IsAtRest(Vec2 vector) {
    return Approximately(vector.x, 0.0f) && Approximately(vector.y, 0.0f);
}

/// Under a group that neither keeps the pointer from what lies behind it nor takes taps: on a screen that has
/// faded out, as the settings have for a while before they go, or that has not begun to fade in.
bool IsFadedOut(const GameObject& object) {
    for (const GameObject* above = &object; above; above = above->Parent()) {
        const auto* group = above->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->BlocksRaycasts() && !group->TakesTaps())
            return true;
    }
    return false;
}

bool IsOnScreen(const GameObject* selected) {
    if (!selected || !selected->IsActiveInHierarchy() || IsFadedOut(*selected))
        return false;

    const Selectable* control = selected->GetComponent<Selectable>();
    return !control || control->IsInteractable();
}

/// What the topmost screen in sight offers first: one that has faded out but not yet gone gives way to the one
/// below it.
GameObject* OfferedFirst(GameObject* offered) {
    while (offered && !IsOnScreen(offered)) {
        const auto* offer = offered->GetComponent<SelectedFirst>();
        offered = offer ? offer->Previous() : nullptr;
    }
    return offered;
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

    // The first press of a direction, with nothing selected, selects the control that the screen offers first.
    // A control of a screen that has gone, as the title's Play once it has opened the slots, or that has faded
    // out, is nothing. Where the screen offers nothing yet, as the careers do while a slot is still being read and
    // its Continue cannot be pressed, the press waits a moment for it rather than vanish.
    EventSystem& events = GetEventSystem();
    if (glm::any(isFresh))
        events.SetSteeredByKeys(true);
    if (IsOnScreen(events.CurrentSelected()))
        firstPressWaitsUntil = -infinity;
    else if (glm::any(isFresh))
        firstPressWaitsUntil = now + firstPressPatience;
    if (now <= firstPressWaitsUntil) {
        if (GameObject* first = OfferedFirst(events.firstSelected.Get())) {
            events.SetSelected(first);
            firstPressWaitsUntil = -infinity;
            nextAction = now + 1.0f / inputActionsPerSecond;
            return true;
        }
    }
    if (!glm::any(isFresh) && now <= nextAction)
        return false;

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
