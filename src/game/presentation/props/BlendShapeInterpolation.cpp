/*
 * Moves a timer towards one end or the other each frame, and turns its share of the full time,
 * through a curve, into weights for neighbouring blend shapes.
 */
#include "game/presentation/props/BlendShapeInterpolation.h"

#include "engine/base/Time.h"
#include "engine/graphics/MeshRenderer.h"

namespace Marovane::Presentation {

void BlendShapeInterpolation::Describe(TypeBuilder<BlendShapeInterpolation>& type) {
    type.Field("interpolated", &BlendShapeInterpolation::interpolated);
    // The lower bound keeps the time above zero, as it is divided by in two places.
    type.Field("interpolationTime", &BlendShapeInterpolation::interpolationTime).Range(0.01f, 600.0f);
    type.Field("interpolationCurve", &BlendShapeInterpolation::interpolationCurve);
    type.Method("OpenCurtain", &BlendShapeInterpolation::OpenCurtain);
}

void BlendShapeInterpolation::OpenCurtain(float startValue) {
    // With a start of 0.5 and the timer a quarter through, the curve is read at 0.625. The timer
    // itself stays as it was.
    value = interpolationCurve.Evaluate(Lerp(startValue, 1.0f, timerValue / interpolationTime));
}

void BlendShapeInterpolation::OnUpdate() {
    // Applied before the value is worked out again, or what OpenCurtain has set would be
    // overwritten unseen.
    ApplyShapes();

    timerValue = MoveTowards(timerValue, interpolated ? interpolationTime : 0.0f, Time::Delta());
    value = interpolationCurve.Evaluate(timerValue / interpolationTime);
}

void BlendShapeInterpolation::ApplyShapes() const {
    auto& renderer = Owner().RequireComponent<MeshRenderer>();
    const int count = renderer.BlendShapeCount();
    // With three shapes and a value of 0.75 the place is 1.5, which gives weights of 0, 50 and 50.
    // The clamp holds a curve that overshoots to the end shapes.
    const float place = Clamp01(value) * static_cast<float>(count - 1);

    for (int shape = 0; shape < count; ++shape)
        renderer.SetBlendShapeWeight(shape,
                                     100.0f * Clamp01(1.0f - std::abs(place - static_cast<float>(shape))));
}

} // namespace Marovane::Presentation
