/*
 * Changes how objects look when a state changes: a material, a colour, or which of two labels is
 * active. UIMaterialSwap and UIDisable record the starting look in OnCreate, which has to run
 * before the first change, or the changed look would be taken for the original.
 * UIButtonToggleMaterial follows a toggle above it instead, from OnEnable to OnDisable.
 */
#include "game/widgets/feedback/LookFeedback.h"

#include "game/widgets/space/I3DGraphic.h"

namespace Marovane::UI {
namespace {

// Without a graphic or a material this does nothing. In particular, a component that has no
// material does not clear an override set elsewhere.
void OverrideMaterial(const GameObject& object, const Ref<Material>& material, bool isOverridden) {
    auto* graphic = object.GetComponent<I3DGraphic>();
    if (graphic && material && isOverridden)
        graphic->SetOverrideMaterial(*material);
    else if (graphic && material)
        graphic->ClearOverrideMaterial();
}

} // namespace

void UISetActive::Describe(TypeBuilder<UISetActive>& type) {
    type.Base<UIStateListener>();
    type.Field("value", &UISetActive::value);
    type.Field("objectToSetActive", &UISetActive::objectToSetActive).Required();
}

void UIMaterialSwap::OnCreate() {
    if (!renderer)
        renderer = &Owner().RequireComponent<Renderer>();
    startMat = renderer->SharedMaterial();
}

void UIMaterialSwap::Describe(TypeBuilder<UIMaterialSwap>& type) {
    type.Base<UIStateListener>();
    type.Field("newMat", &UIMaterialSwap::newMat).Required();
    type.Field("renderer", &UIMaterialSwap::renderer);
}

void UIDisable::OnCreate() {
    if (text)
        startTextColor = text->GetColor();
    if (sprite)
        startSpriteColor = sprite->color;
}

void UIDisable::OnStateChanged(bool isDisabled) {
    // With replaceText on, both text and disabledText must be assigned, as they are used here
    // without a test. The colours further down treat text and sprite as optional.
    if (replaceText) {
        text->Owner().SetActive(!isDisabled);
        disabledText->Owner().SetActive(isDisabled);
    }

    OverrideMaterial(Owner(), disableMaterial, isDisabled);
    if (text)
        text->SetColor(isDisabled ? disableColor : startTextColor);
    if (sprite)
        sprite->color = isDisabled ? disableColor : startSpriteColor;
}

void UIDisable::Describe(TypeBuilder<UIDisable>& type) {
    type.Base<UIStateListener>();
    type.Field("disableMaterial", &UIDisable::disableMaterial);
    type.Field("disableColor", &UIDisable::disableColor);
    type.Field("replaceText", &UIDisable::replaceText);
    type.Field("text", &UIDisable::text);
    type.Field("disabledText", &UIDisable::disabledText);
    type.Field("sprite", &UIDisable::sprite);
}

void UIButtonToggleMaterial::OnEnable() {
    // The cast gives null when there is no Selectable and also when the one found is of another
    // kind, such as a plain button. The component then stays idle.
    toggle = dynamic_cast<Toggle*>(Owner().GetComponentInParent<Selectable>());
    if (!toggle)
        return;

    toggle->onValueChanged.Add(this, &UIButtonToggleMaterial::Show);
    // The toggle may have changed while this object was disabled and not listening, so the present
    // state is applied at once.
    Show(toggle->IsOn());
}

void UIButtonToggleMaterial::OnDisable() {
    // Pairs with the Add in OnEnable; otherwise each new enabling would add one more listener.
    if (toggle)
        toggle->onValueChanged.RemoveAllOf(*this);
}

void UIButtonToggleMaterial::Show(bool isOn) {
    OverrideMaterial(Owner(), newMat, isOn);
}

void UIButtonToggleMaterial::Describe(TypeBuilder<UIButtonToggleMaterial>& type) {
    type.Field("newMat", &UIButtonToggleMaterial::newMat).Required();
}

void VRoidTabButtonSelectionVisuals::Describe(TypeBuilder<VRoidTabButtonSelectionVisuals>& type) {
    type.Field("selectedVisuals", &VRoidTabButtonSelectionVisuals::selectedVisuals).Required();
}

} // namespace Marovane::UI
