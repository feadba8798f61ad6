#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/GameObject.h"
#include "game/contracts/objects/SceneProps.h"

namespace Marovane::Presentation {

/// Cross-fades through the blend shapes of the mesh on its object, in order. It needs at least two.
class BlendShapeInterpolation final : public Component, public IBlendShapeInterpolation {
public:
    bool interpolated = false; ///< Heads for the last shape, or else for the first.
    float interpolationTime = 3.0f;
    Curve interpolationCurve = Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    static void Describe(TypeBuilder<BlendShapeInterpolation>& type);

    void SetInterpolated(bool isInterpolated) override { interpolated = isInterpolated; }

    /// For one frame, shows the move as if it had begun `startValue` of the way along.
    void OpenCurtain(float startValue);

private:
    void OnUpdate() override;

    void ApplyShapes() const;

    float value = 0.0f;
    float timerValue = 0.0f;
};

} // namespace Marovane::Presentation
