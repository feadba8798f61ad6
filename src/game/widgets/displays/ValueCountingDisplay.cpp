/*
 * Counts from one number to another along a curve over the time since SetTarget, and writes the
 * text only when the rounded figure changes.
 */
#include "game/widgets/displays/ValueCountingDisplay.h"

#include "engine/base/Time.h"
#include "framework/core/labels/ReplaceableText.h"

namespace Marovane::UI {

void ValueCountingDisplay::SetTarget(int newTarget, bool force) {
    // Has to come before target and elapsed are overwritten, as CurrentValue depends on both.
    // Halfway from 0 to 100 on a straight curve, a new target counts on from 50.
    lastTarget = force ? newTarget : CurrentValue();
    target = newTarget;
    elapsed = 0.0f;

    if (force)
        Show(target);
}

void ValueCountingDisplay::OnUpdate() {
    elapsed += Time::Delta();
    Show(CurrentValue());
}

int ValueCountingDisplay::CurrentValue() const {
    const float ratio = distanceToSpeedRatio.Evaluate(static_cast<float>(std::abs(Distance())));
    const float duration = animationTime * counterAnimation.EndTime() * ratio;
    const float progress = counterAnimation.Evaluate(elapsed / (duration > 0.0f ? duration : 1.0f));

    // In doubles, so that a fortune still ends on its exact figure. Halves go to the even number.
    return static_cast<int>(std::nearbyint(lastTarget + Distance() * Clamp01(progress)));
}

void ValueCountingDisplay::Show(int value) {
    // lastValue starts empty, so the first call writes even a zero.
    if (std::exchange(lastValue, value) != value)
        Owner().RequireComponent<ReplaceableText>().SetFormat(value);
}

} // namespace Marovane::UI
