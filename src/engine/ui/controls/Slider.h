#pragma once

#include "engine/ui/controls/TrackControl.h"

namespace Engine {

/// Picks a number in a range. Whatever is set is clamped into it, and rounded if it takes whole numbers.
class Slider : public TrackControl {
public:
    float Value() const { return value; }
    void SetValue(float wanted);
    void SetValueWithoutNotify(float wanted);

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }

    /// These two notify if they move the value.
    void SetRange(float min, float max);
    void SetWholeNumbers(bool isOn);

    float NormalizedValue() const override { return InverseLerp(minValue, maxValue, value); }
    void SetNormalizedValue(float share) override { SetValue(Lerp(minValue, maxValue, share)); }

    static void Describe(TypeBuilder<Slider>& type);

protected:
    float StepShare() const override;
    void ShowValue() override;
    void DoStateTransition(SelectionState next, bool instant) override;

private:
    float value = 0.0f;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Handle<RectTransform> fill; ///< Reaches from the start of its parent to the value.
};

} // namespace Engine
