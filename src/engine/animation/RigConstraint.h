#pragma once

#include "engine/scene/GameObject.h"

namespace Engine {

class Animator;

/// Corrects the pose of the Animator on its object or above, after the IK pass and in the order of enabling.
/// Its bones may be changed at any time; while one is missing it does nothing.
class RigConstraint : public Component {
public:
    float weight = 1.0f; ///< 0 leaves the animation untouched.

    static void Describe(TypeBuilder<RigConstraint>& type);

    virtual void Apply() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Handle<Animator> animator;
};

/// Brings the end of a limb to a target, and turns it as the target is turned.
class TwoBoneIKConstraint : public RigConstraint {
public:
    Handle<Transform> root;
    Handle<Transform> tip; ///< The joint between the two is this one's parent.
    Handle<Transform> target;
    Handle<Transform> hint; ///< The joint points towards it; without one, to this object's back.
    float rotationWeight = 1.0f;

    static void Describe(TypeBuilder<TwoBoneIKConstraint>& type);

    void Apply() override;
};

/// Points a bone's forward axis at a target.
class AimConstraint : public RigConstraint {
public:
    Handle<Transform> constrained;
    Handle<Transform> target;
    float maxAngle = 180.0f; ///< In degrees from the animated pose.

    static void Describe(TypeBuilder<AimConstraint>& type);

    void Apply() override;
};

/// Turns a bone as another object is turned.
class RotationConstraint : public RigConstraint {
public:
    Handle<Transform> constrained;
    Handle<Transform> source;

    static void Describe(TypeBuilder<RotationConstraint>& type);

    void Apply() override;
};

} // namespace Engine
