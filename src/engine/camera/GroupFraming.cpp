#include "engine/camera/GroupFraming.h"

#include "engine/camera/TargetGroup.h"
#include "engine/graphics/Camera.h"

namespace Engine {
namespace {

/// Of the main camera's view, in degrees: its height's, or its width's on a window taller than it is wide.
float NarrowerAngle(float verticalFieldOfView) {
    const Camera* camera = Camera::Main();
    if (!camera)
        return verticalFieldOfView;

    const float halfHeight = std::tan(verticalFieldOfView * degreesToRadians / 2.0f);
    const float horizontal = 2.0f * std::atan(halfHeight * camera->Aspect()) / degreesToRadians;
    return std::min(verticalFieldOfView, horizontal);
}

} // namespace

void GroupFraming::Describe(TypeBuilder<GroupFraming>& type) {
    type.Field("fill", &GroupFraming::fill).Range(0.1f, 1.0f);
    type.Field("damping", &GroupFraming::damping);
    type.Field("maxRetreat", &GroupFraming::maxRetreat).Range(0.0f, std::numeric_limits<float>::infinity());
}

void GroupFraming::MutateCameraState(CameraState& state, float deltaTime) {
    const auto* group = LookAtTarget()->Owner().GetComponent<TargetGroup>();
    const float radius = group ? group->Radius() : 0.0f;
    const float needed = radius / std::sin(fill * NarrowerAngle(state.fieldOfView) * degreesToRadians / 2.0f);

    const Vec3 away = state.FinalPosition() - LookAtTarget()->Position();
    retreat = Lerp(retreat, std::clamp(needed - glm::length(away), 0.0f, maxRetreat),
                   DampedShare(damping, deltaTime));
    state.positionCorrection += Normalized(away) * retreat;
}

} // namespace Engine
