#pragma once

#include "engine/scene/GameObject.h"

namespace Marovane::UI {

/// Counts the number in its object's ReplaceableText up or down to a target. While hidden, it waits.
class ValueCountingDisplay final : public Component {
public:
    /// Goes on from the number that is shown or, with `force`, jumps.
    void SetTarget(int newTarget, bool force);

    static void Describe(TypeBuilder<ValueCountingDisplay>& type) {
        type.Field("animationTime", &ValueCountingDisplay::animationTime);
        type.Field("counterAnimation", &ValueCountingDisplay::counterAnimation);
        type.Field("distanceToSpeedRatio", &ValueCountingDisplay::distanceToSpeedRatio);
    }

private:
    void OnCreate() override { Show(CurrentValue()); }
    void OnUpdate() override;

    double Distance() const { return static_cast<double>(target) - lastTarget; }
    int CurrentValue() const;
    void Show(int value);

    float animationTime = 1.0f;
    /// The share counted, over the share of time.
    Curve counterAnimation = Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Curve distanceToSpeedRatio = Curve::Constant(1.0f); ///< A factor on the time.

    int lastTarget = 0;
    int target = 0;
    float elapsed = 0.0f;
    std::optional<int> lastValue;
};

} // namespace Marovane::UI
