/*
 * Works out the distance at which the group's sphere fits the view and eases the camera back to
 * it.
 */
#include "engine/camera/GroupFraming.h"

#include "engine/camera/TargetGroup.h"

namespace Engine {

void GroupFraming::Describe(TypeBuilder<GroupFraming>& type) {
    type.Field("fill", &GroupFraming::fill).Range(0.1f, 1.0f);
    type.Field("damping", &GroupFraming::damping);
    type.Field("maxRetreat", &GroupFraming::maxRetreat).Range(0.0f, std::numeric_limits<float>::infinity());
}

void GroupFraming::MutateCameraState(CameraState& state, float deltaTime) {
    const auto* group = LookAtTarget()->Owner().GetComponent<TargetGroup>();
    const float radius = group ? group->Radius() : 0.0f;
    // A radius of 2 in a filled angle of 60 degrees needs a distance of 2 / sin 30, or 4.
    const float needed = radius / std::sin(fill * GetVirtualCamera().FramedAngle() * degreesToRadians / 2.0f);

    const Vec3 away = state.FinalPosition() - LookAtTarget()->Position();
    // The clamp at 0 means that a camera already far enough is not drawn closer.
    retreat = Lerp(retreat, std::clamp(needed - glm::length(away), 0.0f, maxRetreat),
                   DampedShare(damping, deltaTime));
    state.positionCorrection += Normalized(away) * retreat;
}

} // namespace Engine
