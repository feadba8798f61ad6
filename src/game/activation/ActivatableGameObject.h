#pragma once

#include "engine/scene/GameObject.h"
#include "game/contracts/activation/IActivator.h"
#include "game/contracts/actors/ActorDefinition.h"
#include "game/contracts/world/IActorRegionChangeBroadcaster.h"
#include "game/core/injection/Inject.h"
#include "game/core/timing/Stopwatch.h"

namespace Marovane::Activation {

/// Keeps its children switched on while an actor is in one region and not in another.
class ActivatableGameObject final : public Component, public IActivateable, public IActivationCondition {
public:
    Ref<RegionEntry> activationRegion;
    Ref<RegionEntry> negativeRegion;
    Ref<ActorDefinition> activationActor;
    float timeBeforeDeactivate = 5.0f; ///< Seconds from the activation, or from entering the negative region.

    static void Describe(TypeBuilder<ActivatableGameObject>& type);

    void Activate() override;
    void Deactivate() override { SetChildrenActive(false); }
    bool IsEligibleForActivation() override;
    bool IsEligibleForDeactivation() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsActorIn(const Ref<RegionEntry>& region);
    void OnActorEntered(IActor& actor, RegionId region);
    void SetChildrenActive(bool active);

    InjectReference<IActorRegionChangeBroadcaster> regionChangeBroadcaster;
    Stopwatch deactivationCooldown = Stopwatch::Create();
};

} // namespace Marovane::Activation
