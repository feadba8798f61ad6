/*
 * Lets a group decide for a rectangle and what lies below it how it fades, whether its controls
 * work and whether it takes the pointer. Controls are told to refresh when `interactable` changes,
 * or when a group that has it off is enabled or disabled. The pointer is judged in AdmitsPointer,
 * from the blocking flag and the closing state that SetTakesTaps begins.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/ui/controls/Selectable.h"

namespace Engine {

void CanvasGroup::SetInteractable(bool value) {
    if (std::exchange(interactable, value) != value)
        RefreshControls();
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
    blocksRaycasts = value;
    if (!value)
        isClosing = false;
}

void CanvasGroup::SetTakesTaps(bool value) {
    // Closing begins only on the change from on to off. A second call with false keeps the press
    // that was remembered first.
    if (takesTaps && !value && blocksRaycasts) {
        isClosing = true;
        pressBeforeClosing = EventSystem::LastPress();
    }
    if (value)
        isClosing = false;
    takesTaps = value;
}

bool CanvasGroup::AdmitsPointer(Vec2 screenPoint, const Camera* /*camera*/) const {
    if (!blocksRaycasts)
        return false;
    if (!isClosing)
        return true;
    // With no press before closing there is nothing to repeat, so the pointer goes through.
    return pressBeforeClosing && pressBeforeClosing->IsRepeatedAt(screenPoint);
}

bool CanvasGroup::AllAbove(const GameObject& object, bool (CanvasGroup::*query)() const) {
    for (const GameObject* above = &object; above; above = above->Parent()) {
        const auto* group = above->GetComponent<CanvasGroup>();
        // A disabled group has no say, and an object without groups answers true.
        if (group && group->IsEnabled() && !(group->*query)())
            return false;
    }
    return true;
}

void CanvasGroup::OnEnable() {
    UiElement::OnEnable();
    // A group that leaves its controls on makes no difference to them by coming or going.
    if (!interactable)
        RefreshControls();
}

void CanvasGroup::OnDisable() {
    UiElement::OnDisable();
    if (!interactable)
        RefreshControls();
}

void CanvasGroup::RefreshControls() {
    for (Selectable* control : Owner().GetComponentsInChildren<Selectable>())
        control->RefreshState();
}

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha).Range(0.0f, 1.0f);
    type.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    type.Field("interactable", &CanvasGroup::interactable);
    type.Field("takesTaps", &CanvasGroup::takesTaps);
    type.Method("SetAlpha", &CanvasGroup::SetAlpha);
    type.Method("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
    type.Method("SetInteractable", &CanvasGroup::SetInteractable);
    type.Method("SetTakesTaps", &CanvasGroup::SetTakesTaps);
}

} // namespace Engine
