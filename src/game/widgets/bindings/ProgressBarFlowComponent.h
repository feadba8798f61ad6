/*
 * Follows a progress value with a bar: OnInit shows the target straight away, OnChanged jumps to
 * it when the snap trigger is set, and OnFlowUpdate closes any remaining gap over time. All three
 * go through Show, which records the share and resizes the rectangle.
 */
#pragma once

#include "engine/ui/RectTransform.h"
#include "framework/flow/FlowComponent.h"

namespace Marovane::UI {

/// Stretches its rectangle towards a share of its parent's width, faster the further it has to go.
class ProgressBarFlowComponent final : public FlowComponent {
public:
    // Show casts this to RectAxis, so the values must stay the engine's own axis numbers.
    enum class BarAxis { Horizontal = horizontalAxis, Vertical = verticalAxis };

    static void Describe(TypeBuilder<ProgressBarFlowComponent>& type) {
        type.Base<FlowComponent>();
        type.Field("progressField", &ProgressBarFlowComponent::progressField);
        type.Field("snapTrigger", &ProgressBarFlowComponent::snapTrigger);
        type.Field("axis", &ProgressBarFlowComponent::axis);
        type.Field("distanceToVelocity", &ProgressBarFlowComponent::distanceToVelocity);
        type.Field("velocity", &ProgressBarFlowComponent::velocity);
    }

private:
    void OnInit() override { Show(Target()); }
    void OnChanged() override;
    void OnFlowUpdate() override;

    // Data outside 0 to 1 is clamped, so 1.3 just fills the bar.
    float Target() const { return Clamp01(GetData<float>(progressField)); }
    void Show(float progress);

    SerializedFlowField progressField;
    SerializedFlowField snapTrigger; ///< Makes it jump.
    BarAxis axis = BarAxis::Horizontal;
    Curve distanceToVelocity = Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float velocity = 1.0f;

    // The share now shown, not a length, so the bar keeps its proportion when the parent is
    // resized.
    float current = 0.0f;
};

} // namespace Marovane::UI
