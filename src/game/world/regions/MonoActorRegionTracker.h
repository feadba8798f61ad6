#pragma once

#include "game/contracts/world/IActorRegionChangeBroadcaster.h"
#include "game/contracts/world/IActorRegionChangeTracker.h"
#include "game/core/injection/InjectBehaviour.h"
#include "game/saving/Marshallable.h"
#include "game/world/regions/TrackedRegion.h"

namespace Marovane::Loitering {

/// Knows which actors stand in which regions. Actors are points, and take turns to be tested, so the answer
/// for each may be `switchUpdateInterval` frames old.
///
/// Events go region by region, in the order in which the regions were first registered, and within a region
/// all enters come before all leaves. A listener may register, deregister and poll.
class MonoActorRegionTracker final : public InjectBehaviour,
                                     public IActorRegionChangeBroadcaster,
                                     public IActorRegionChangeTracker,
                                     private IMarshalable {
public:
    int switchUpdateInterval = 10;

    static void Describe(TypeBuilder<MonoActorRegionTracker>& type);

    bool IsAvailable() const override { return true; }
    void RegisterActor(IActor& actor) override;
    void DeregisterActor(IActor& actor) override;
    void RegisterVolume(const RegionVolumeConfig& config) override;
    void DeregisterVolume(const RegionVolumeConfig& config) override;

    void PollCurrentState(const OnActorInRegion& callback, bool forceRecalculate) override;
    void PollCurrentState(const OnActorInRegion& callback, RegionId region) override;
    bool IsActorInRegion(ActorId actor, RegionId region) override;

private:
    struct Entity {
        ActorTrackable trackable;
        std::vector<RegionId> regions; ///< Those that it is in.

        bool IsIn(RegionId region) const { return std::ranges::find(regions, region) != regions.end(); }
    };

    struct Crossing {
        ActorId actor;
        RegionId region;
        bool isEnter = false;
    };

    void DefineInject(IInjectionDefiner& definer) override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override { registration.Clear(); }

    /// Saves have a record for the tracker, with nothing in it.
    void Marshal(IDataObjectMarshaller&) override {}

    Entity* FindEntity(ActorId actor);
    TrackedRegion* FindRegion(RegionId region);

    /// Tests every `stride`th entity from `first` on.
    void RunPass(std::size_t first, std::size_t stride);
    void FindCrossings(std::size_t first, std::size_t stride, std::vector<Crossing>& crossings);
    void Announce(const Crossing& crossing);

    std::vector<Entity> tracked;
    std::vector<TrackedRegion> regions;
    std::vector<Crossing> spareCrossings; ///< A pass takes it away, since a listener may start another.
    int turn = 0;
    Saving::MarshalRegistration registration;
};

} // namespace Marovane::Loitering
