/*
 * Lets hotkeys stand in for a press on a control, or for a step between pages or toggles. The
 * button hotkeys end in a flip or a submit on their own object, so the control reacts through its
 * usual handlers. The page hotkeys only note a target page, which the next flow update emits. The
 * last component watches the selection itself and submits when it arrives.
 */
#include "game/widgets/hotkeys/ButtonHotkeys.h"

#include "engine/base/Format.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/UiEvents.h"
#include "game/widgets/feedback/UIStateBroadcaster.h"
#include "game/widgets/navigation/Selection.h"

namespace Marovane::UI {

void InvokeButtonInputAction::OnUpdate() {
    // The exchange stores the new state and returns the old one, and an old state equal to
    // IsPointing() differs from the new, which is its opposite. SetActive is thus called only on a
    // change: from false, with the player not pointing, the new state is true and the hint comes
    // on.
    if (buttonIndicator && std::exchange(indicatorEnabled, !IsPointing()) == IsPointing())
        buttonIndicator->SetActive(indicatorEnabled);
}

void InvokeButtonInputAction::OnAction() {
    if (!active || (disableInPointNClickMode && IsPointing()))
        return;

    // Comes before the interactable check, so a press on a control that cannot be used still
    // counts. The |= keeps an earlier press that has not been read yet.
    questSet |= affectQuestStateChanger;
    const bool isInteractable = Owner().RequireComponent<Selectable>().IsInteractable();
    Log::Info("this object is interactable: {}. this was executed on {}", FormatValue(isInteractable),
              Owner().Name());
    if (!isInteractable)
        return;

    if (toggle) {
        auto& control = Owner().RequireComponent<Toggle>();
        control.SetIsOn(!control.IsOn());
    } else {
        Selection::SelectAndSubmit(Owner());
    }
}

void InvokeButtonInputAction::Describe(TypeBuilder<InvokeButtonInputAction>& type) {
    type.Base<ButtonAction>();
    type.Field("active", &InvokeButtonInputAction::active);
    type.Field("toggle", &InvokeButtonInputAction::toggle);
    type.Field("disableInPointNClickMode", &InvokeButtonInputAction::disableInPointNClickMode);
    type.Field("affectQuestStateChanger", &InvokeButtonInputAction::affectQuestStateChanger);
    type.Field("buttonIndicator", &InvokeButtonInputAction::buttonIndicator);
}

void InvokeButtonOnBack::OnEnable() {
    playerInput->AddTogglePauseListener({this, &InvokeButtonOnBack::OnBack}, priority);
}

void InvokeButtonOnBack::OnDisable() {
    // The same object and method as in OnEnable, since that pair is what tells this listener from
    // the others.
    playerInput->RemoveTogglePauseListener({this, &InvokeButtonOnBack::OnBack});
}

bool InvokeButtonOnBack::OnBack(bool /*isContextMode*/) {
    // A control that does not take presses just now still keeps the key from the ones behind it.
    BaseEventData event;
    UiEvents::Send(&Owner(), event, &ISubmitHandler::OnSubmit);
    return true;
}

void InvokeButtonOnBack::Describe(TypeBuilder<InvokeButtonOnBack>& type) {
    type.Base<Component>();
    type.Field("priority", &InvokeButtonOnBack::priority);
}

void PageHotkeySwapFlowComponent::OnCreate() {
    // Added at creation and not in OnEnable, so that enabling the object again does not add a
    // second Turn for the same key.
    previous.onAction.Add(this, [this] { Turn(-1); });
    next.onAction.Add(this, [this] { Turn(1); });
}

void PageHotkeySwapFlowComponent::OnEnable() {
    FlowComponent::OnEnable();
    previous.Initialize();
    next.Initialize();
}

void PageHotkeySwapFlowComponent::OnDisable() {
    previous.Release();
    next.Release();
    FlowComponent::OnDisable();
}

// Stores the target and leaves the emitting to OnFlowUpdate. With five active tabs, page 4 turned
// by 1 becomes 0, and page 0 turned by -1 becomes 4. A second turn before the next update replaces
// the first.
void PageHotkeySwapFlowComponent::Turn(int pages) {
    // A list keeps its spare items, switched off.
    const auto count = static_cast<int>(std::ranges::count_if(Owner().Children(), &GameObject::IsActiveSelf));
    const int page = GetData<int>(pageField) + pages;
    // With no active tabs there is nothing to wrap by, so the page goes out as it is and a modulo
    // by zero is avoided.
    pendingPage = count == 0 ? page : Modulo(page, count);
}

void PageHotkeySwapFlowComponent::OnFlowUpdate() {
    // Taking the value empties pendingPage, so each turn is emitted once.
    if (const auto page = std::exchange(pendingPage, std::nullopt))
        EmitData(pageField, *page);
}

void PageHotkeySwapFlowComponent::Describe(TypeBuilder<PageHotkeySwapFlowComponent>& type) {
    type.Base<FlowComponent>();
    type.Field("pageField", &PageHotkeySwapFlowComponent::pageField);
    type.Field("previous", &PageHotkeySwapFlowComponent::previous);
    type.Field("next", &PageHotkeySwapFlowComponent::next);
}

void ToggleButtonSelectOnNavigation::OnUpdate() {
    const bool isSelected = Owner().RequireComponent<UIStateBroadcaster>().selected;
    // Acts only on the update in which the selection arrives. Without the memory of the last state
    // it would submit again on every update while selected.
    if (!std::exchange(wasSelected, isSelected) && isSelected)
        Selection::SelectAndSubmit(Owner());
}

// Hands the selection to the sibling before this one, so that it does not stay on a disabled
// object: from child 3 it goes to child 2. The first child has none before it and leaves the
// selection alone.
void ToggleButtonSelectOnNavigation::OnDisable() {
    const int index = Owner().SiblingIndex();
    if (Selection::Current() == &Owner() && Owner().Parent() && index > 0)
        Selection::Set(&Owner().Parent()->Child(index - 1));
}

} // namespace Marovane::UI
