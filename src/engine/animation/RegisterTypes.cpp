/*
 * Adds the asset and component types of animation to the given registry; RigConstraint is abstract
 * and is reached through the derived types that name it as their base.
 */
#include "engine/animation/RegisterTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/RigConstraint.h"
#include "engine/scene/data/TypeRegistry.h"

namespace Engine {

void RegisterAnimationTypes(TypeRegistry& registry) {
    registry.Add<AnimationClip>();
    registry.Add<AnimatorController>();
    registry.Add<Avatar>();
    registry.Add<Animator>();
    registry.Add<TwoBoneIKConstraint>();
    registry.Add<AimConstraint>();
    registry.Add<RotationConstraint>();
}

} // namespace Engine
