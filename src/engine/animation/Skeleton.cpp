/*
 * Finds an avatar's bones under a root and records two local rotations for each, as modelled and
 * in the avatar's stance, which the two Take methods write back. A bone that is not found keeps a
 * null transform and is skipped by them.
 */
#include "engine/animation/Skeleton.h"

namespace Engine {

Skeleton::Skeleton(const Avatar& avatar, const GameObject& root) {
    const Quat intoRoot = glm::conjugate(root.GetTransform().Rotation());

    // Parents come first, so each bone is measured with those above it already in their stance.
    for (const auto& [id, name] : avatar.bones) {
        const GameObject* object = root.FindDescendant(name);
        if (!object)
            continue;

        Bone& bone = bones.at(static_cast<int>(id));
        bone.transform = &object->GetTransform();
        bone.parentAxes = intoRoot * bone.transform->Parent()->Rotation();
        bone.modelled = bone.transform->LocalRotation();
        bone.rest = bone.modelled;

        // The avatar gives the turn in the root's axes, while a local rotation is in the parent's.
        // Wrapping it in `parentAxes` and its conjugate converts it, and it then acts on top of
        // the modelled rotation.
        if (const auto turn = avatar.stance.find(id); turn != avatar.stance.end())
            bone.rest = glm::conjugate(bone.parentAxes) * turn->second * bone.parentAxes * bone.modelled;
        bone.transform->SetLocalRotation(bone.rest);
    }
    // The loop has left the bones in their stance to measure their children, so the objects are
    // put back as they were found.
    TakeModelledPose();
}

void Skeleton::TakeStance() const {
    for (const Bone& bone : bones) {
        if (bone.transform)
            bone.transform->SetLocalRotation(bone.rest);
    }
}

void Skeleton::TakeModelledPose() const {
    for (const Bone& bone : bones) {
        if (bone.transform)
            bone.transform->SetLocalRotation(bone.modelled);
    }
}

} // namespace Engine
