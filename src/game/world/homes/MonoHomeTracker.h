#pragma once

#include "game/contracts/world/IActorHomeTracker.h"
#include "game/core/injection/InjectBehaviour.h"
#include "game/world/homes/ActorHomes.h"
#include "game/world/homes/HomeTrackerMarshalable.h"

namespace Marovane::World {

class ActorHomeSettings;

/// While the clock is in `alias`, actors keep the homes of `convertTo`.
struct PhaseAlias {
    Ref<DayCyclePhaseDefinition> alias;
    Ref<DayCyclePhaseDefinition> convertTo;

    static void Describe(TypeBuilder<PhaseAlias>& type);
};

/// Knows every actor's home. It answers the first of these that exists: the home for the phase of the day,
/// the default home, the spot where the actor stands, and the null home.
///
/// The scene's homes and settings are read once, when this is created.
class MonoHomeTracker final : public InjectBehaviour,
                              public IActorHomeTracker,
                              public IDayPhaseHomeSetter,
                              public IHomeDictionary {
public:
    std::vector<PhaseAlias> phaseAliases;

    static void Describe(TypeBuilder<MonoHomeTracker>& type);

    std::shared_ptr<IActorHome> GetHome(ActorId actor) override;
    /// Takes no notice of the aliases.
    std::shared_ptr<IActorHome> GetHomeAtPhase(ActorId actor,
                                               const DayCyclePhaseDefinition& dayCyclePhase) override;
    void SetHomeForActorAtPhase(DayCyclePhaseId dayPhase, ActorId actor, HomeId home) override;
    std::shared_ptr<IActorHome> GetHome(HomeId id) override;

private:
    void DefineInject(IInjectionDefiner& definer) override;
    void OnCreate() override;
    void OnDestroy() override { marshalable.reset(); }

    void AddAuthoredHomes(const ActorHomeSettings& settings);
    DayCyclePhaseId CurrentPhase() const;
    std::shared_ptr<IActorHome> Resolve(ActorId actor, DayCyclePhaseId phase);
    /// Null when the table lacks the actor, or the scene lacks its home.
    std::shared_ptr<IActorHome> FindIn(const HomesByActor& table, ActorId actor) const;
    std::shared_ptr<IActorHome> OwnSpot(ActorId actor);

    HomesByPhase associations;
    HomesByActor defaultHomes;
    std::map<HomeId, std::shared_ptr<IActorHome>> homeDict;
    std::map<ActorId, std::shared_ptr<IActorHome>> ownSpots;
    std::shared_ptr<IActorHome> nullHome = std::make_shared<NullActorHome>();
    std::optional<HomeTrackerMarshalable> marshalable;
};

} // namespace Marovane::World
