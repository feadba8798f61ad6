#pragma once

#include "engine/ui/controls/TrackControl.h"

namespace Engine {

/// Its value is 0 at the left or the bottom and 1 at the right or the top. It hides while everything is in
/// view.
class Scrollbar : public TrackControl {
public:
    float Value() const { return value; }
    void SetValue(float wanted);
    void SetValueWithoutNotify(float wanted);

    /// The share of the content that is in view.
    float Size() const { return size; }
    void SetSize(float share);

    float NormalizedValue() const override { return value; }
    void SetNormalizedValue(float share) override { SetValue(share); }

    void Style(DrawState& state) const override;
    bool AdmitsPointer(Vec2, const Camera*) const override { return size < 1.0f; }

    static void Describe(TypeBuilder<Scrollbar>& type);

protected:
    float HandleShare() const override;

private:
    float value = 1.0f;
    float size = 1.0f;
};

} // namespace Engine
