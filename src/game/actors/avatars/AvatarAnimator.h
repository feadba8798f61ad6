#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/RigConstraint.h"

namespace Marovane::Actors {

/// The one animator of the player's character, which every body that the player can wear is handed to. A change
/// of body keeps the animator's parameters, moves the painting arm's IK and the head's constraint to the new
/// bones, and hangs the brush and the palette on the new hands.
class AvatarAnimator final : public Component {
public:
    /// A prop that follows a bone, with its offsets for our own bodies and for the player's own models.
    struct TransformConfig {
        Handle<Transform> child; ///< None: nothing follows.
        HumanBone attachTo = HumanBone::LeftHand;
        Vec3 normalOffsetPosition{0};
        Vec3 normalOffsetRotation{0}; ///< Euler degrees.
        Vec3 vroidOffsetPosition{0};
        Vec3 vroidOffsetRotation{0};

        static void Describe(TypeBuilder<TransformConfig>& type);
    };

    /// The bone that a prop follows, and the offsets taken when it was chosen.
    struct TransformAttachment {
        Handle<Transform> parent;
        Vec3 offsetPosition{0};
        Quat offsetRotation = noRotation;
    };

    /// The saved value of one parameter.
    struct AnimatorParam {
        float f = 0;
        int i = 0;
    };

    Handle<TwoBoneIKConstraint> paintIKConstraint;
    Handle<RotationConstraint> headConstraint;
    HumanBone paintIK_head = HumanBone::Head;
    HumanBone paintIK_root = HumanBone::LeftUpperArm;
    HumanBone paintIK_tip = HumanBone::LeftHand;
    Handle<Transform> defaultRig; ///< The skeleton of our own body.
    TransformConfig brushAttachConfig;
    TransformConfig paletteAttachConfig;

    /// The description whose name marks the guest, whose props sit as on our own body.
    static constexpr std::string_view guestAvatarName = "Special_UlvraHalvoAvatar";

    static void Describe(TypeBuilder<AvatarAnimator>& type);

    Animator& GetAnimator() const { return *animator; }
    const Ref<Avatar>& OriginalAvatar() const { return originalAvatar; }

    /// Hands the animator another body's description. The parameters' values survive; triggers do not.
    void SetAvatar(Ref<Avatar> avatar);
    void ResetAvatar() { SetAvatar(originalAvatar); }

    /// Switches the animator, keeping its parameters over the pause.
    void SetActive(bool active);
    void StoreParameters();
    void ApplyStoredParameters();
    void OnBeforeActiveAvatarDestroyed() {}

    const TransformAttachment& BrushAttachment() const { return brushAttachment; }
    const TransformAttachment& PaletteAttachment() const { return paletteAttachment; }

protected:
    void OnCreate() override;

private:
    void OnLateUpdate() override;
    TransformAttachment Attach(const TransformConfig& config, bool isNormalBody);

    TransformAttachment brushAttachment;
    TransformAttachment paletteAttachment;
    Handle<Animator> animator;
    std::vector<AnimatorParam> storedValues;
    Ref<Avatar> originalAvatar;
};

} // namespace Marovane::Actors
