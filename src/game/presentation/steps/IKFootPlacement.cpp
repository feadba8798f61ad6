/*
 * Keeps feet on uneven ground while the figure is near and in view. The activation conditions
 * judge depth and distance and decide when placing is on; OnAnimatorIK does nothing while it is
 * off. In a pass, each foot casts a ray and sets its goal, and then the model moves towards the
 * lower of the two ground points. Blend weights and the rise speed carry over between passes, so
 * changes are gradual.
 */
#include "game/presentation/steps/IKFootPlacement.h"

#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "game/activation/Activator.h"
#include "game/contracts/actors/IActor.h"
#include "game/contracts/view/IViewport.h"
#include "game/core/injection/Inject.h"

namespace Marovane::Presentation {

namespace {

// The gap to DisableDistance prevents flicker: at 26 in front of the view neither condition holds,
// so the figure stays as it is.
constexpr float EnableDistance = 25.0f;
constexpr float DisableDistance = 28.0f;

struct Sighting {
    float depth; ///< Along the view; negative behind it.
    float distance;
};

Sighting Sight(const Transform& transform) {
    const auto viewport = Inject::Get<IViewport>();
    const Vec3 offset = transform.Position() - viewport->Position();
    return {glm::dot(offset, viewport->Direction()), glm::length(offset)};
}

} // namespace

void IKFootPlacement::Describe(TypeBuilder<IKFootPlacement>& type) {
    type.Field("layerMask", &IKFootPlacement::layerMask);
    type.Field("yOffset", &IKFootPlacement::yOffset);
    type.Field("feetAlwaysGrounded", &IKFootPlacement::feetAlwaysGrounded);
    type.Field("adjustCharacterYPos", &IKFootPlacement::adjustCharacterYPos);
    type.Field("smoothTime", &IKFootPlacement::smoothTime);
    type.Field("maxSpeed", &IKFootPlacement::maxSpeed);
    type.Field("rayCastOriginOffset", &IKFootPlacement::rayCastOriginOffset);
    type.Field("IKBlendSpeed", &IKFootPlacement::IKBlendSpeed);
}

void IKFootPlacement::OnCreate() {
    // A figure that is only on show has no actor to be lowered against.
    isRegistered = Owner().GetComponentInParent<IActor>() != nullptr;
    // The object is passed twice, as the thing to switch and as the condition that decides. The
    // flag makes OnDestroy undo only a registration that took place.
    if (isRegistered)
        Activation::Activator::Register(*this, *this, ActivationOrderIdConsts::OrderActors);
}

void IKFootPlacement::OnDestroy() {
    if (isRegistered)
        Activation::Activator::Deregister(*this);
}

bool IKFootPlacement::IsEligibleForActivation() {
    const Sighting seen = Sight(GetTransform());
    return seen.depth > 0.0f && seen.distance < EnableDistance;
}

bool IKFootPlacement::IsEligibleForDeactivation() {
    const Sighting seen = Sight(GetTransform());
    return seen.depth < 0.0f || seen.distance > DisableDistance;
}

void IKFootPlacement::OnAnimatorIK(IKPass& pass) {
    if (!isPlacing)
        return;

    // Both feet come first, because the height below is taken from both ground points.
    Place(left, pass.leftFoot);
    Place(right, pass.rightFoot);
    if (!adjustCharacterYPos)
        return;

    const Vec3 position = GetTransform().Position();
    // A leg can bend for the higher foot but cannot stretch to the lower one. With ground at 1.0
    // and 0.7 the model heads for 0.7.
    const float lowest = std::min(left.ground.y, right.ground.y);
    const float height = SmoothDamp(position.y, lowest, riseSpeed, smoothTime, Time::Delta(), maxSpeed);

    // By the difference alone, so that rounding cannot walk the model away from its actor.
    const Vec3 rise = Axis::up * (height - position.y);
    // The rise is a world vector and the local position is in the parent's space, so it is
    // converted first.
    const Transform* parent = GetTransform().Parent();
    GetTransform().SetLocalPosition(GetTransform().LocalPosition() +
                                    (parent ? parent->InverseTransformVector(rise) : rise));
}

void IKFootPlacement::Place(Foot& foot, IKGoal& goal) const {
    const Transform& model = GetTransform();
    const float ankle = yOffset * model.LocalScale().y;
    // With an offset of 0.5, a yOffset of 0.1 and a scale of 1, the reach is 0.6 and the ray is
    // 1.2 long. A hit at 0.55 counts as grounded; one at 0.9 still gives the ground point, but the
    // foot is in the air.
    const float reach = rayCastOriginOffset + ankle;

    // One ray finds the ground, and by its length whether the foot is on it.
    const Ray down{goal.position + Axis::up * rayCastOriginOffset, -Axis::up};
    const auto hit = Physics::Raycast(down, 2.0f * reach, layerMask, Physics::Triggers::Ignore);
    const bool isGrounded = hit && hit->distance <= reach;

    if (hit) {
        foot.ground = hit->point;
        goal.position = hit->point + Axis::up * ankle;
        // Tilts the model's rotation from upright to the slope, so the foot keeps its heading.
        goal.rotation = FromToRotation(Axis::up, hit->normal) * model.Rotation();
    } else {
        // With no ground in range, the parent's position stands in, which draws the model back
        // towards its parent's height. The goal keeps its animated position.
        foot.ground = (model.Parent() ? *model.Parent() : model).Position();
    }

    // Eases the foot in and out: at a blend speed of 10, going from 0 to 1 takes a tenth of a
    // second.
    foot.blendWeight = MoveTowards(foot.blendWeight, isGrounded ? 1.0f : 0.0f, Time::Delta() * IKBlendSpeed);
    goal.positionWeight = feetAlwaysGrounded ? 1.0f : foot.blendWeight;
    goal.rotationWeight = goal.positionWeight;
}

} // namespace Marovane::Presentation
