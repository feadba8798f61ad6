#pragma once

#include "engine/scene/assets/Asset.h"
#include "game/contracts/quests/IFameTracker.h"
#include "game/core/injection/InjectBehaviour.h"
#include "game/saving/Marshallable.h"

#include <optional>

namespace Marovane::Conversations {

/// Says who else hears of it when the player's fame grows.
class FactionFameIncrementer : public Asset {
public:
    /// Gives the others their shares. The actor has had the amount already.
    virtual void FactionFameIncrement(IFameTracker& fameTracker, ActorId actorId,
                                      float triggerAmount) const = 0;
    virtual void AllCharactersFameIncrement(IFameTracker& fameTracker, float triggerAmount) const = 0;
};

/// A level for each actor, in memory and without a limit.
class NonPersistentFameTracker : public IFameTracker {
public:
    std::map<ActorId, float>& FameLevels() override { return fameLevels; }
    void IncrementFame(ActorId actor, float amount) override { fameLevels[actor] += amount; }
    float GetCurrentLevelOfFame(ActorId actor) override;

    /// Throws std::logic_error: only the factions know who "all" are.
    void IncrementAllFame(float amount) override;

protected:
    std::map<ActorId, float> fameLevels;
};

/// The saved levels. Each stops at `maxFame`, except by its very first increment; there is no floor.
class FameTracker final : public NonPersistentFameTracker, public Saving::MarshallableObject {
public:
    static constexpr float maxFame = 1.0f;

    FameTracker() : MarshallableObject({MarshalUtil::TypeSystems, MarshalUtil::IdFameTracker}) {}

    void IncrementFame(ActorId actor, float amount) override;
    void Marshal(IDataObjectMarshaller& marshal) override;
};

using NullFameTracker = DefaultFameTracker;

/// Provides the fame of a game scene, sharing each increment with the factions.
class MonoFameTracker final : public InjectBehaviour,
                              public IFameTracker,
                              public IFameTrackerChangeBroadcaster {
public:
    Ref<FactionFameIncrementer> factionsConfig;

    static void Describe(TypeBuilder<MonoFameTracker>& type);

    std::map<ActorId, float>& FameLevels() override { return tracker->FameLevels(); }
    float GetCurrentLevelOfFame(ActorId actor) override { return tracker->GetCurrentLevelOfFame(actor); }

    /// Raises onFameChanged once, after the shares.
    void IncrementFame(ActorId actor, float amount) override;

    /// Raises nothing.
    void IncrementAllFame(float amount) override;

private:
    void DefineInject(IInjectionDefiner& definer) override;
    void OnCreate() override;
    void OnDestroy() override { tracker.reset(); }

    std::optional<FameTracker> tracker;
};

} // namespace Marovane::Conversations
