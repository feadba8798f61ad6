/*
 * Fits one animator to whichever body the player wears. SetAvatar swaps the description, rebinds,
 * and then looks up the bones again for the two constraints and the two props. Parameter values
 * pass through storedValues, which bridges both a swap and a pause made with SetActive. Every late
 * update then places the brush and the palette from the attachments chosen at the last swap.
 */
#include "game/actors/avatars/AvatarAnimator.h"

#include "engine/base/EnumNames.h"

namespace Marovane::Actors {

void AvatarAnimator::TransformConfig::Describe(TypeBuilder<TransformConfig>& type) {
    type.Field("child", &TransformConfig::child);
    type.Field("attachTo", &TransformConfig::attachTo);
    type.Field("normalOffsetPosition", &TransformConfig::normalOffsetPosition);
    type.Field("normalOffsetRotation", &TransformConfig::normalOffsetRotation);
    type.Field("vroidOffsetPosition", &TransformConfig::vroidOffsetPosition);
    type.Field("vroidOffsetRotation", &TransformConfig::vroidOffsetRotation);
}

void AvatarAnimator::Describe(TypeBuilder<AvatarAnimator>& type) {
    type.Field("paintIKConstraint", &AvatarAnimator::paintIKConstraint);
    type.Field("headConstraint", &AvatarAnimator::headConstraint);
    type.Field("paintIK_head", &AvatarAnimator::paintIK_head);
    type.Field("paintIK_root", &AvatarAnimator::paintIK_root);
    type.Field("paintIK_tip", &AvatarAnimator::paintIK_tip);
    type.Field("defaultRig", &AvatarAnimator::defaultRig);
    type.Field("brushAttachConfig", &AvatarAnimator::brushAttachConfig);
    type.Field("paletteAttachConfig", &AvatarAnimator::paletteAttachConfig);
}

void AvatarAnimator::OnCreate() {
    animator = &Owner().RequireComponent<Animator>();
    // Remembered before any swap, as ResetAvatar and the choice of prop offsets both depend on it.
    originalAvatar = animator->GetAvatar();
    // One slot for each parameter, matched by position. The size is fixed here, and the slots hold
    // zero until the first store.
    storedValues.assign(animator->Parameters().size(), {});
    if (brushAttachConfig.child)
        brushAttachment = Attach(brushAttachConfig, true);
    if (paletteAttachConfig.child)
        paletteAttachment = Attach(paletteAttachConfig, true);
}

AvatarAnimator::TransformAttachment AvatarAnimator::Attach(const TransformConfig& config, bool isNormalBody) {
    // The offsets are copied, so later edits to the config have no effect until the prop is
    // attached again. The rotation is turned from Euler degrees into a quaternion once, here,
    // rather than in each frame.
    return {animator->BoneTransform(config.attachTo),
            isNormalBody ? config.normalOffsetPosition : config.vroidOffsetPosition,
            FromEuler(isNormalBody ? config.normalOffsetRotation : config.vroidOffsetRotation)};
}

void AvatarAnimator::SetAvatar(Ref<Avatar> avatar) {
    if (avatar == animator->GetAvatar())
        return;

    const bool isOriginal = avatar == originalAvatar;
    // Our own skeleton sits below the animator's object while its body is worn, and beside that
    // object under another body. This comes before Rebind, so the rig is already in its new place
    // by then, and keeping the world placement stops it from jumping.
    if (defaultRig)
        defaultRig->Owner().SetParent(isOriginal ? &Owner() : Owner().Parent(), Keep::World);

    // A running animator has to save its values before the swap and get them back after Rebind.
    // For one switched off by SetActive, the values are already stored and wait for it to be
    // switched on, so storing again here could overwrite them.
    if (animator->IsEnabled()) {
        StoreParameters();
        animator->SetAvatar(avatar);
        animator->Rebind();
        ApplyStoredParameters();
    } else {
        animator->SetAvatar(avatar);
        animator->Rebind();
    }

    if (paintIKConstraint) {
        // Off while its bones change, so it does not run with the root of one body and the tip of
        // another. A swap that finds both bones leaves it on, whatever it was before.
        paintIKConstraint->SetEnabled(false);
        Transform* root = animator->BoneTransform(paintIK_root);
        Transform* tip = animator->BoneTransform(paintIK_tip);
        paintIKConstraint->root = root;
        paintIKConstraint->tip = tip;
        if (root && tip) {
            paintIKConstraint->SetEnabled(true);
        } else {
            // One bone without the other is of no use, so both are cleared and the constraint
            // stays off until a later swap finds the two.
            paintIKConstraint->root = nullptr;
            paintIKConstraint->tip = nullptr;
            Log::Warning("Missing bone for Paint IK to rebind to. root: {}, tip: {}",
                         root ? root->Owner().Name() : "", tip ? tip->Owner().Name() : "");
        }
    }
    if (headConstraint) {
        headConstraint->SetEnabled(false);
        Transform* head = animator->BoneTransform(paintIK_head);
        // Assigned even when the bone is missing, which drops the old body's head; the constraint
        // then stays off.
        headConstraint->constrained = head;
        if (head)
            headConstraint->SetEnabled(true);
    }

    // The guest is known by name, as its description differs from the original. A null description
    // that is not the original gets the vroid offsets.
    const bool isNormalBody = isOriginal || (avatar && avatar->Name() == guestAvatarName);
    // Has to follow Rebind, since the attachment holds a bone of the body worn at this moment.
    if (brushAttachConfig.child)
        brushAttachment = Attach(brushAttachConfig, isNormalBody);
    if (paletteAttachConfig.child)
        paletteAttachment = Attach(paletteAttachConfig, isNormalBody);
}

void AvatarAnimator::SetActive(bool active) {
    // More than a shortcut: switching on twice would otherwise overwrite live parameters with the
    // older stored ones.
    if (active == animator->IsEnabled())
        return;
    if (active) {
        // Values are applied once the animator runs again, and on the way out they are stored
        // while it still runs.
        animator->SetEnabled(true);
        ApplyStoredParameters();
    } else {
        StoreParameters();
        animator->SetEnabled(false);
    }
}

void AvatarAnimator::StoreParameters() {
    const auto parameters = animator->Parameters();
    // Stops at the shorter of the two lists, in case the number of parameters is no longer that of
    // OnCreate.
    for (std::size_t i = 0; i < storedValues.size() && i < parameters.size(); ++i) {
        const AnimatorParameter& parameter = parameters[i];
        switch (parameter.kind) {
        case AnimatorParameterKind::Float:
            storedValues[i].f = animator->GetFloat(parameter.id);
            break;
        case AnimatorParameterKind::Int:
            storedValues[i].i = animator->GetInteger(parameter.id);
            break;
        case AnimatorParameterKind::Bool:
            // Bools share the integer slot as 1 or 0, and ApplyStoredParameters reads anything
            // above 0 as true.
            storedValues[i].i = animator->GetBool(parameter.id) ? 1 : 0;
            break;
        // Triggers are passed over here and when applying, so one still pending is not raised
        // again after a swap or pause.
        case AnimatorParameterKind::Trigger:
            break;
        }
    }
}

// Slot i goes to parameter i, so the order of parameters must be the one they were stored in.
// Before any store this writes zeros and false.
void AvatarAnimator::ApplyStoredParameters() {
    const auto parameters = animator->Parameters();
    for (std::size_t i = 0; i < storedValues.size() && i < parameters.size(); ++i) {
        const AnimatorId id(parameters[i].name);
        switch (parameters[i].kind) {
        case AnimatorParameterKind::Float:
            animator->SetFloat(id, storedValues[i].f);
            break;
        case AnimatorParameterKind::Int:
            animator->SetInteger(id, storedValues[i].i);
            break;
        case AnimatorParameterKind::Bool:
            animator->SetBool(id, storedValues[i].i > 0);
            break;
        case AnimatorParameterKind::Trigger:
            break;
        }
    }
}

void AvatarAnimator::OnLateUpdate() {
    for (const auto& [config, attachment] : {std::pair{&brushAttachConfig, &brushAttachment},
                                             std::pair{&paletteAttachConfig, &paletteAttachment}}) {
        // A missing bone leaves the prop where it last was. Otherwise the offset is taken in the
        // bone's space: with an unrotated bone at (1, 2, 0), unit scale and an offset of (0, 0.1,
        // 0), the prop goes to (1, 2.1, 0).
        if (config->child && attachment->parent)
            config->child->SetPositionAndRotation(
                attachment->parent->TransformPoint(attachment->offsetPosition),
                attachment->parent->Rotation() * attachment->offsetRotation);
    }
}

} // namespace Marovane::Actors
