#pragma once

#include "engine/scene/data/TypeBuilder.h"

namespace Engine {

enum class HumanBone {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
};

inline constexpr int humanBoneCount = static_cast<int>(HumanBone::RightFoot) + 1;

/// Describes a humanoid skeleton, so that clips which name bones by their HumanBone can move any body.
/// Such tracks are in the animator's axes, whatever the bones' own, for a body whose arms hang down.
class Avatar : public Asset {
public:
    /// The name of each bone's object, below the animator. Any may be left out.
    std::map<HumanBone, std::string> bones;

    /// For a body that was modelled in another stance: the turns that bring its arms down.
    std::map<HumanBone, Quat> stance;

    static void Describe(TypeBuilder<Avatar>& type) {
        type.Field("bones", &Avatar::bones);
        type.Field("stance", &Avatar::stance);
    }
};

} // namespace Engine
