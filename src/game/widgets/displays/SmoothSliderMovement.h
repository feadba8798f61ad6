/*
 * Moves its object towards a target transform by one damped step at each fixed update.
 */
#pragma once

#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"

namespace Marovane::UI {

/// Glides after a slider's handle.
class SmoothSliderMovement final : public Component {
public:
    static void Describe(TypeBuilder<SmoothSliderMovement>& type) {
        type.Field("sliderTarget", &SmoothSliderMovement::sliderTarget).Required();
        type.Field("maxSpeed", &SmoothSliderMovement::maxSpeed);
        type.Field("smoothTime", &SmoothSliderMovement::smoothTime);
    }

private:
    void OnFixedUpdate() override {
        Transform& own = GetTransform();
        own.SetPosition(SmoothDamp(own.Position(), sliderTarget->Position(), velocity, smoothTime,
                                   Time::Delta(), maxSpeed));
    }

    Handle<Transform> sliderTarget;
    float maxSpeed = infinity;
    // Roughly the time, in seconds, taken to reach the target; a smaller value follows more
    // tightly.
    float smoothTime = 0.1f;

    // SmoothDamp reads and updates this, so it has to last between steps. Starting from zero each
    // time would lose the speed already gained.
    Vec3 velocity{0.0f};
};

} // namespace Marovane::UI
