/*
 * Adjusts bones after the clips have posed them. An enabled constraint stands in the list of the
 * Animator it found, and its Apply reads the current world transforms and writes corrected ones. A
 * constraint therefore sees the changes of those applied before it, and the order of the list
 * matters.
 */
#include "engine/animation/RigConstraint.h"

#include "engine/animation/Animator.h"

namespace Engine {

void RigConstraint::Describe(TypeBuilder<RigConstraint>& type) {
    type.Field("weight", &RigConstraint::weight).Range(0.0f, 1.0f);
}

void RigConstraint::OnEnable() {
    animator = Owner().GetComponentInParent<Animator>();
    if (animator)
        animator->constraints.push_back(this);
    else
        Log::Warning("The constraint on {} has no animator above it.", Owner().FullPath());
}

// Uses the animator found in OnEnable instead of searching again, so the pointer leaves the right
// list even if the object has been moved under another parent.
void RigConstraint::OnDisable() {
    if (animator)
        std::erase(animator->constraints, this);
}

void TwoBoneIKConstraint::Describe(TypeBuilder<TwoBoneIKConstraint>& type) {
    type.Base<RigConstraint>();
    type.Field("root", &TwoBoneIKConstraint::root);
    type.Field("tip", &TwoBoneIKConstraint::tip);
    type.Field("target", &TwoBoneIKConstraint::target);
    type.Field("hint", &TwoBoneIKConstraint::hint);
    type.Field("rotationWeight", &TwoBoneIKConstraint::rotationWeight).Range(0.0f, 1.0f);
}

void TwoBoneIKConstraint::Apply() {
    if (!root || !tip || !tip->Parent() || !target)
        return;

    // The two weights multiply: 0.5 and 0.5 turn the tip by a quarter. Without a hint its weight
    // is 0, so the zero position given for it has no pull.
    const IKGoal goal{.position = target->Position(),
                      .rotation = target->Rotation(),
                      .hint = hint ? hint->Position() : Vec3(0.0f),
                      .positionWeight = weight,
                      .rotationWeight = weight * rotationWeight,
                      .hintWeight = hint ? weight : 0.0f};
    SolveTwoBoneIK(*root, *tip->Parent(), *tip, goal, -GetTransform().Forward());
}

void AimConstraint::Describe(TypeBuilder<AimConstraint>& type) {
    type.Base<RigConstraint>();
    type.Field("constrained", &AimConstraint::constrained);
    type.Field("target", &AimConstraint::target);
    type.Field("maxAngle", &AimConstraint::maxAngle).Range(0.0f, 180.0f);
}

void AimConstraint::Apply() {
    if (!constrained || !target)
        return;

    const Quat animated = constrained->Rotation();
    // The bone's current up axis is passed on so that aiming keeps its roll near the animated one.
    const Quat aimed = LookRotation(target->Position() - constrained->Position(), constrained->Up());
    // The limit is applied before the weight. With a target 90 degrees away, a maxAngle of 60 and
    // a weight of 0.5, the bone turns by 30.
    constrained->SetRotation(Slerp(animated, RotateTowards(animated, aimed, maxAngle), weight));
}

void RotationConstraint::Describe(TypeBuilder<RotationConstraint>& type) {
    type.Base<RigConstraint>();
    type.Field("constrained", &RotationConstraint::constrained);
    type.Field("source", &RotationConstraint::source);
}

// Blends world rotations, so the source may sit anywhere in the hierarchy.
void RotationConstraint::Apply() {
    if (constrained && source)
        constrained->SetRotation(Slerp(constrained->Rotation(), source->Rotation(), weight));
}

} // namespace Engine
