/*
 * Bends arms and legs so that hands and feet reach their goals. FromPose fills a pass with goals
 * at the animated pose, the caller may change them, and Solve then swings the two upper bones of
 * each limb whose three bones are present.
 */
#include "engine/animation/InverseKinematics.h"

#include <cmath>

namespace Engine {
namespace {

struct Limb {
    IKGoal IKPass::* goal;
    HumanBone root;
    HumanBone middle;
    HumanBone tip;
    float bendsForward;
};

constexpr Limb limbs[]{
    {&IKPass::leftFoot, HumanBone::LeftUpperLeg, HumanBone::LeftLowerLeg, HumanBone::LeftFoot, 1.0f},
    {&IKPass::rightFoot, HumanBone::RightUpperLeg, HumanBone::RightLowerLeg, HumanBone::RightFoot, 1.0f},
    {&IKPass::leftHand, HumanBone::LeftUpperArm, HumanBone::LeftLowerArm, HumanBone::LeftHand, -1.0f},
    {&IKPass::rightHand, HumanBone::RightUpperArm, HumanBone::RightLowerArm, HumanBone::RightHand, -1.0f},
};

// FromPose takes these axes out of a goal's rotation and Solve puts them back, so goals do not
// depend on how a bone's own axes lie. A goal left alone comes back as the animated rotation.
Quat RestAxes(const Skeleton::Bone& bone) {
    return bone.parentAxes * bone.rest;
}

/// Turns `bone` so that `child` comes to lie on the line from it to `point`.
void Swing(Transform& bone, const Transform& child, Vec3 point) {
    const Vec3 pivot = bone.Position();
    bone.SetRotation(FromToRotation(child.Position() - pivot, point - pivot) * bone.Rotation());
}

void Reach(Transform& root, Transform& middle, Transform& tip, const IKGoal& goal, Vec3 bendSide) {
    const Vec3 origin = root.Position();
    const Vec3 target = Lerp(tip.Position(), goal.position, goal.positionWeight);
    const float upper = glm::distance(origin, middle.Position());
    const float lower = glm::distance(middle.Position(), tip.Position());
    // Bones of 0.4 and 0.3 can span 0.1 to 0.7; a target 1 away is treated as 0.7, which
    // straightens the limb towards it.
    const float reach = Clamp(glm::distance(origin, target), std::abs(upper - lower), upper + lower);
    // Keeps the division by `reach` further down away from zero.
    if (reach < 1e-5f)
        return;

    // The joint stays on the side where the animation has it. The nudge decides for a straight limb.
    const Vec3 animatedLine = Normalized(tip.Position() - origin);
    const Vec3 line = Normalized(target - origin);
    const Vec3 animatedSide =
        ProjectOnPlane(middle.Position() - origin + bendSide * upper * 0.02f, animatedLine);
    const Vec3 side = Normalized(Lerp(FromToRotation(animatedLine, line) * Normalized(animatedSide),
                                      Normalized(ProjectOnPlane(goal.hint - origin, line)), goal.hintWeight));

    // By the law of cosines, `along` and `aside` place the joint on and off the line. Two bones of
    // 0.5 and a reach of 0.8 give 0.4 and 0.3.
    const float along = (upper * upper - lower * lower + reach * reach) / (2.0f * reach);
    const float aside = std::sqrt(std::max(upper * upper - along * along, 0.0f));
    // The root goes first, since turning it carries the middle and the tip along; the second swing
    // measures from where they are then.
    Swing(root, middle, origin + line * along + side * aside);
    Swing(middle, tip, target);
}

} // namespace

void SolveTwoBoneIK(Transform& root, Transform& middle, Transform& tip, const IKGoal& goal, Vec3 bendSide) {
    if (goal.positionWeight > 0.0f && IsFinite(goal.position))
        Reach(root, middle, tip, goal, bendSide);
    // Comes after the reach, which turns the tip along with its parents.
    if (goal.rotationWeight > 0.0f)
        tip.SetRotation(Slerp(tip.Rotation(), goal.rotation, goal.rotationWeight));
}

IKPass IKPass::FromPose(const Skeleton& skeleton) {
    IKPass pass;
    for (const Limb& limb : limbs) {
        IKGoal& goal = pass.*limb.goal;
        if (const Transform* tip = skeleton.Find(limb.tip)) {
            goal.position = tip->Position();
            goal.rotation = tip->Rotation() * glm::conjugate(RestAxes(skeleton[limb.tip]));
        }
        if (const Transform* middle = skeleton.Find(limb.middle))
            goal.hint = middle->Position();
    }
    return pass;
}

void IKPass::Solve(const Skeleton& skeleton, Vec3 forward) const {
    for (const Limb& limb : limbs) {
        Transform* root = skeleton.Find(limb.root);
        Transform* middle = skeleton.Find(limb.middle);
        Transform* tip = skeleton.Find(limb.tip);
        if (!root || !middle || !tip)
            continue;

        // A copy, so the pass keeps its rotation free of the bone's axes.
        IKGoal goal = this->*limb.goal;
        goal.rotation = goal.rotation * RestAxes(skeleton[limb.tip]);
        SolveTwoBoneIK(*root, *middle, *tip, goal, forward * limb.bendsForward);
    }
}

} // namespace Engine
