/*
 * Decides which control gets the selection, and tells listeners when the selection has moved. The
 * flow components react to a flag, a page change or a trigger, and select from an ordered list or
 * take one fixed control. ControllerUIInputManager works apart from them: it polls the current
 * selection each frame, so it notices a move whoever made it.
 */
#include "game/widgets/navigation/AutoSelect.h"

#include "engine/base/Global.h"
#include "engine/ui/Canvas.h"
#include "game/widgets/navigation/Selection.h"

namespace Marovane::UI {

bool AutoSelector::CanSelect() const {
    const auto sharesTree = [this](const Handle<Selectable>& control) {
        // The null test comes first and all_of starts at the front, so a null front control ends
        // the check before anything reads its root.
        return control && &control->Owner().Root() == &toSelect.front()->Owner().Root();
    };
    return !toSelect.empty() && std::ranges::all_of(toSelect, sharesTree);
}

Selectable* AutoSelector::GetFirstEligible() const {
    for (const Handle<Selectable>& control : toSelect) {
        if (control && control->IsActiveAndEnabled())
            return control.Get();
    }
    return nullptr;
}

bool AutoSelector::SelectFirstEligible() const {
    Selectable* control = GetFirstEligible();
    if (!control)
        return false;

    control->Select();
    Log::Info("auto selector is not selecting a new selectable on {}", control->Owner().Name());
    return true;
}

void AutoSelector::Describe(TypeBuilder<AutoSelector>& type) {
    type.Field("toSelect", &AutoSelector::toSelect).Shorthand();
}

void AutoSelectFlowComponent::OnChanged() {
    // With invert off a true flag selects, with invert on a false one. Nothing happens while
    // nothing is selected, which is the state that a switch to point and click leaves behind.
    if (GetData<bool>(onShow) != invert && Selection::Current() && selector.CanSelect())
        selector.SelectFirstEligible();
}

void AutoSelectFlowComponent::Describe(TypeBuilder<AutoSelectFlowComponent>& type) {
    type.Base<FlowComponent>();
    type.Field("onShow", &AutoSelectFlowComponent::onShow);
    type.Field("toSelect", &AutoSelectFlowComponent::selector);
    type.Field("invert", &AutoSelectFlowComponent::invert);
}

void AutoSelectOnPageChangeFlowComponent::OnFlowUpdate() {
    // The change handler only notes the wish, so several page changes before this update end in
    // one selection. The wish is dropped even if no control is eligible.
    if (std::exchange(wantSelect, false))
        selector.SelectFirstEligible();
}

void AutoSelectOnPageChangeFlowComponent::Describe(TypeBuilder<AutoSelectOnPageChangeFlowComponent>& type) {
    type.Base<FlowComponent>();
    type.Field("pageIndex", &AutoSelectOnPageChangeFlowComponent::pageIndex);
    type.Field("toSelect", &AutoSelectOnPageChangeFlowComponent::selector);
}

void SetSwitchDefaultSelectedInteractableFlowComponent::OnFlowUpdate() {
    if (IsSet(onSetSelected) && defaultSelected)
        defaultSelected->Select();
}

void SetSwitchDefaultSelectedInteractableFlowComponent::Describe(
    TypeBuilder<SetSwitchDefaultSelectedInteractableFlowComponent>& type) {
    using Self = SetSwitchDefaultSelectedInteractableFlowComponent;
    type.Base<FlowComponent>();
    type.Field("onSetSelected", &Self::onSetSelected);
    type.Field("defaultSelected", &Self::defaultSelected);
}

ControllerUIInputManager* ControllerUIInputManager::Current() {
    return Global<Handle<ControllerUIInputManager>>().Get();
}

void ControllerUIInputManager::SetNewSelected(GameObject* object) {
    // A cleared selection does not forget the last object, so selecting that same one again is not
    // announced.
    if (!object || lastSelected == object)
        return;

    // Stored before the event is raised, so that a listener already finds the new object in
    // LastSelected, and a nested call with the same one returns at once.
    lastSelected = object;
    onNewObjectSelected.Raise(*object);
}

void ControllerUIInputManager::OnCreate() {
    Global<Handle<ControllerUIInputManager>>() = this;
}

void ControllerUIInputManager::OnUpdate() {
    GameObject* selected = Selection::Current();
    if (!selected || !selected->IsActiveInHierarchy())
        return;

    const auto* canvas = selected->GetComponentInParent<Canvas>();
    // A control under no canvas counts too. One on a disabled canvas is not recorded, so it is
    // still announced later if the canvas is enabled while it stays selected.
    if (!canvas || canvas->IsEnabled())
        SetNewSelected(selected);
}

} // namespace Marovane::UI
