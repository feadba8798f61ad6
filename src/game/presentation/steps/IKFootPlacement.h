#pragma once

#include "engine/animation/InverseKinematics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "game/contracts/activation/IActivator.h"

namespace Marovane::Presentation {

/// Plants the feet of the animator beside it on the ground, and lowers the model until the lower foot
/// reaches. It works only near the view and in front of it.
class IKFootPlacement final : public Component,
                              public IAnimatorIK,
                              public IActivateable,
                              public IActivationCondition {
public:
    static void Describe(TypeBuilder<IKFootPlacement>& type);

    /// While it is not, the two ground points are those of its last pass.
    bool IsPlacing() const { return isPlacing; }
    Vec3 LFootPos() const { return left.ground; }
    Vec3 RFootPos() const { return right.ground; }

    void Activate() override { isPlacing = true; }
    void Deactivate() override { isPlacing = false; }
    bool IsEligibleForActivation() override;
    bool IsEligibleForDeactivation() override;

    void OnAnimatorIK(IKPass& pass) override;

private:
    struct Foot {
        Vec3 ground{0.0f};
        float blendWeight = 0.0f;
    };

    void OnCreate() override;
    void OnDestroy() override;

    void Place(Foot& foot, IKGoal& goal) const;

    LayerMask layerMask;
    float yOffset = 0.0f; ///< The height of the ankle, before the figure's scale.
    bool feetAlwaysGrounded = true;
    bool adjustCharacterYPos = true;
    float smoothTime = 0.0f;
    float maxSpeed = 0.0f;
    float rayCastOriginOffset = 0.5f;
    float IKBlendSpeed = 10.0f;

    bool isRegistered = false;
    bool isPlacing = false;
    Foot left;
    Foot right;
    float riseSpeed = 0.0f;
};

} // namespace Marovane::Presentation
