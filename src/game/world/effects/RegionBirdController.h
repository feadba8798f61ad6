#pragma once

#include "engine/animation/Animator.h"
#include "game/core/audio/PlayableAudio.h"
#include "game/world/regions/GenericRegionTrigger.h"

namespace Marovane::World {

/// A bird that flies off when somebody comes into its region, and comes back a while after they have left.
class RegionBirdController final : public GenericRegionTrigger {
public:
    static void Describe(TypeBuilder<RegionBirdController>& type);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void EnterRegionBehaviour(IActor&) override;
    void ExitRegionBehaviour(IActor&) override;

    void PickDestination();
    Routine SetPlayerCloseAfter(float seconds, bool isClose);
    void Face(Vec3 target) const;

    float smoothTime = 0.5f;
    float maxSpeed = 10.0f;
    float rotationSpeed = 1.0f; ///< Radians a second.
    Curve offsetX;              ///< These bend its path, by the share of the way that is left.
    Curve offsetZ;
    float curveStrength = 1.0f;
    Handle<Animator> birdAnim;
    Ref<PlayableAudio> birbAudio;

    RoutineHandle hesitation; ///< While it lasts, comings and goings are ignored.
    bool playerClose = false;
    Vec3 startPos{0.0f};
    Vec3 startScale{1.0f};
    Vec3 destination{0.0f};
    Vec3 controlPoint{0.0f};
    Vec3 velocity{0.0f};
};

} // namespace Marovane::World
