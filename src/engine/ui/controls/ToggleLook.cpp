/*
 * Follows a switch above it: each late update moves a linear share towards 0 or 1 and blends the
 * graphic's colour by it, and Style smooths the same share into an offset.
 */
#include "engine/ui/controls/ToggleLook.h"

#include "engine/base/Time.h"

namespace Engine {

namespace {

constexpr float easingSeconds = 0.14f;

} // namespace

void ToggleLook::Style(DrawState& state) const {
    const float eased = SmoothStep(0.0f, 1.0f, share.value_or(0.0f));
    state.toCanvas = glm::translate(state.toCanvas, Vec3(onOffset * eased, 0.0f));
}

void ToggleLook::OnEnable() {
    UiElement::OnEnable();
    control = Owner().GetComponentInParent<ISwitchable>();
    graphic = Owner().GetComponent<Graphic>();
    share.reset();
    // Taken only while there is none, since on a later enabling the graphic may still wear a
    // blended or an on colour.
    if (graphic && !offColor)
        offColor = graphic->GetColor();
}

void ToggleLook::OnLateUpdate() {
    const float target = control && control->IsOn() ? 1.0f : 0.0f;
    // An empty share equals no target, so the first update after enabling passes here, starts at
    // the target and sets the colour at once.
    if (share == target)
        return;

    share = MoveTowards(share.value_or(target), target, Time::UnscaledDelta() / easingSeconds);
    if (graphic && onColor)
        graphic->SetColor(Lerp(*offColor, *onColor, *share));
}

void ToggleLook::Describe(TypeBuilder<ToggleLook>& type) {
    type.Field("onColor", &ToggleLook::onColor);
    type.Field("offColor", &ToggleLook::offColor);
    type.Field("onOffset", &ToggleLook::onOffset);
}

} // namespace Engine
