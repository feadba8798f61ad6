/*
 * Moves the shown share towards the target a little each frame, or at once on a snap, and sizes
 * the bar from it.
 */
#include "game/widgets/bindings/ProgressBarFlowComponent.h"

#include "engine/base/Time.h"

namespace Marovane::UI {

void ProgressBarFlowComponent::OnChanged() {
    if (IsSet(snapTrigger))
        Show(Target());
}

void ProgressBarFlowComponent::OnFlowUpdate() {
    const float target = Target();
    // With the default curve and velocity, a gap of 0.5 gives 0.5 per second, or 0.01 in a 0.02 s
    // frame; the bar slows as the gap closes.
    const float speed = velocity * distanceToVelocity.Evaluate(std::abs(current - target));
    Show(MoveTowards(current, target, speed * Time::Delta()));
}

void ProgressBarFlowComponent::Show(float progress) {
    current = progress;

    RectTransform& bar = RectTransform::Require(Owner());
    const auto along = static_cast<RectAxis>(axis);
    const float length = RectTransform::Require(*Owner().Parent()).Size().x * current;
    if (!Approximately(bar.Size()[along], length))
        bar.SetSize(along, length);
}

} // namespace Marovane::UI
