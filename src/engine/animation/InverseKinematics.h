#pragma once

#include "engine/animation/Skeleton.h"

namespace Engine {

/// Where the end of a limb should be, in world space. A weight of 0 leaves the animated pose alone.
struct IKGoal {
    Vec3 position{0.0f};
    Quat rotation = noRotation;
    Vec3 hint{0.0f}; ///< The elbow or the knee points towards this.
    float positionWeight = 0.0f;
    float rotationWeight = 0.0f;
    float hintWeight = 0.0f;
};

/// Bends a limb to bring its tip as near to the goal as it reaches. A straight one bends towards `bendSide`.
void SolveTwoBoneIK(Transform& root, Transform& middle, Transform& tip, const IKGoal& goal, Vec3 bendSide);

/// The goals of a humanoid's limbs. Each frame they start at the animated pose, with no weight.
/// A goal's rotation is that of the whole body for a hand or foot at rest, whatever the bone's own axes.
struct IKPass {
    IKGoal leftFoot;
    IKGoal rightFoot;
    IKGoal leftHand;
    IKGoal rightHand;

    static IKPass FromPose(const Skeleton& skeleton);
    void Solve(const Skeleton& skeleton, Vec3 forward) const;
};

/// A component on an Animator's object that sets goals, once a frame, after the clips have posed the body.
class IAnimatorIK {
public:
    virtual ~IAnimatorIK() = default;
    virtual void OnAnimatorIK(IKPass& pass) = 0;
};

} // namespace Engine
