#pragma once

#include "engine/animation/Avatar.h"
#include "engine/scene/GameObject.h"

namespace Engine {

/// The bones that an Avatar names, as found below one object.
class Skeleton {
public:
    struct Bone {
        Handle<Transform> transform;
        Quat modelled = noRotation;   ///< Its local rotation when it was found.
        Quat rest = noRotation;       ///< The same in the avatar's stance.
        Quat parentAxes = noRotation; ///< Its parent's rotation at rest, as the root sees it.
    };

    Skeleton() = default;
    Skeleton(const Avatar& avatar, const GameObject& root);

    const Bone& operator[](HumanBone bone) const { return bones[static_cast<int>(bone)]; }
    Transform* Find(HumanBone bone) const { return (*this)[bone].transform.Get(); }

    /// Undoes whatever has turned the bones since.
    void TakeStance() const;
    void TakeModelledPose() const;

private:
    std::array<Bone, humanBoneCount> bones;
};

} // namespace Engine
