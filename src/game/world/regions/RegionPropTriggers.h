#pragma once

#include "game/core/audio/PlayableAudio.h"
#include "game/world/regions/GenericRegionTrigger.h"

// The region triggers that work a prop on their own object.
namespace Marovane::World {

class GenericRegionInterpolateBlendshape final : public GenericRegionTrigger {
public:
    Ref<PlayableAudio> enterAudio;
    Ref<PlayableAudio> exitAudio;
    bool shouldPlayAudio = false;

    static void Describe(TypeBuilder<GenericRegionInterpolateBlendshape>& type);

private:
    void EnterRegionBehaviour(IActor&) override { Interpolate(true, enterAudio.get()); }
    void ExitRegionBehaviour(IActor&) override { Interpolate(false, exitAudio.get()); }

    void Interpolate(bool interpolated, const PlayableAudio* audio);
};

class GenericRegionLockDoor final : public GenericRegionTrigger {
    void EnterRegionBehaviour(IActor&) override;
    void ExitRegionBehaviour(IActor&) override {}
};

/// Keeps a door open until the last actor has left.
class GenericRegionOpenDoor final : public GenericRegionTrigger {
    void EnterRegionBehaviour(IActor&) override;
    void ExitRegionBehaviour(IActor&) override;

    int containedActors = 0;
};

} // namespace Marovane::World
