/*
 * Follows actors through regions and raises an event for each change. OnUpdate and a forced poll
 * both go through RunPass, which first collects the crossings of a slice of the actors and then
 * announces them. Announce alone changes the list of regions that a registered entity is in, so
 * that list and the events move together. Polls and IsActorInRegion read the list and test no
 * volumes, unless a poll is forced.
 */
#include "game/world/regions/MonoActorRegionTracker.h"

namespace Marovane::Loitering {

void MonoActorRegionTracker::Describe(TypeBuilder<MonoActorRegionTracker>& type) {
    // The interval must be at least 1, since OnUpdate takes a remainder by it. At 1, every actor
    // is tested in every frame.
    type.Field("switchUpdateInterval", &MonoActorRegionTracker::switchUpdateInterval).Range(1, 600);
}

void MonoActorRegionTracker::DefineInject(IInjectionDefiner& definer) {
    definer.DefineAs<IActorRegionChangeBroadcaster>(this);
    definer.DefineAs<IActorRegionChangeTracker>(this);
}

void MonoActorRegionTracker::OnCreate() {
    registration.Register({MarshalUtil::TypeSystems, MarshalUtil::IdRegionTracker}, *this);
}

void MonoActorRegionTracker::RegisterActor(IActor& actor) {
    // A second registration is ignored, so the regions already recorded are kept. A new actor
    // starts in none, and its enters come when its turn is reached.
    if (!FindEntity(actor.Id()))
        tracked.push_back({ActorTrackable(actor), {}});
}

void MonoActorRegionTracker::DeregisterActor(IActor& actor) {
    // No leave is raised for the regions that the actor was in. Later entities move down a place,
    // which can change their turn: with an interval of 10, the one at index 10 goes from turn 0 to
    // index 9 and turn 9.
    std::erase_if(tracked, [&](const Entity& entity) { return entity.trackable.Id() == actor.Id(); });
}

void MonoActorRegionTracker::RegisterVolume(const RegionVolumeConfig& config) {
    TrackedRegion* region = FindRegion(config.regionId);
    // A region is made with its first volume and stays listed when its volumes are removed, so it
    // keeps its place in the order of events.
    if (!region)
        region = &regions.emplace_back(config.regionId);
    region->Add(*config.volume);
}

void MonoActorRegionTracker::DeregisterVolume(const RegionVolumeConfig& config) {
    if (TrackedRegion* region = FindRegion(config.regionId))
        region->Remove(*config.volume);
}

void MonoActorRegionTracker::PollCurrentState(const OnActorInRegion& callback, bool forceRecalculate) {
    // A stride of 1 tests all actors now, and raises the events for what has changed before the
    // callback hears of the state.
    if (forceRecalculate)
        RunPass(0, 1);

    // This goes by index and reads the size each time, because the callback may register a volume
    // and so make the vector reallocate. A region added that way is polled too.
    for (std::size_t i = 0; i < regions.size(); ++i)
        PollCurrentState(callback, regions[i].Id());
}

void MonoActorRegionTracker::PollCurrentState(const OnActorInRegion& callback, RegionId region) {
    if (!callback)
        return;

    // The actors are gathered before any callback runs, since a callback may register or
    // deregister actors and so invalidate a loop over `tracked`.
    std::vector<Handle<IActor>> inside;
    for (const Entity& entity : tracked) {
        if (entity.IsIn(region))
            inside.emplace_back(entity.trackable.Actor());
    }

    for (const Handle<IActor>& actor : inside) {
        // An earlier callback may have destroyed this actor or changed where it is, so both are
        // asked again.
        if (actor && IsActorInRegion(actor->Id(), region))
            callback(*actor, region);
    }
}

bool MonoActorRegionTracker::IsActorInRegion(ActorId actor, RegionId region) {
    const Entity* entity = FindEntity(actor);
    return entity && entity->IsIn(region);
}

void MonoActorRegionTracker::OnUpdate() {
    // With an interval of 3 the turns run 1, 2, 0, and turn 1 tests the entities at 1, 4, 7 and so
    // on.
    turn = (turn + 1) % switchUpdateInterval;
    RunPass(turn, switchUpdateInterval);
}

// The pointer goes into `tracked`, so it must not be used after an actor is registered or
// deregistered.
auto MonoActorRegionTracker::FindEntity(ActorId actor) -> Entity* {
    const auto found =
        std::ranges::find(tracked, actor, [](const Entity& entity) { return entity.trackable.Id(); });
    return found != tracked.end() ? &*found : nullptr;
}

TrackedRegion* MonoActorRegionTracker::FindRegion(RegionId region) {
    const auto found = std::ranges::find(regions, region, &TrackedRegion::Id);
    return found != regions.end() ? &*found : nullptr;
}

void MonoActorRegionTracker::RunPass(std::size_t first, std::size_t stride) {
    // Everything is tested before any listener runs, since listeners change both lists.
    std::vector<Crossing> crossings = std::exchange(spareCrossings, {});
    FindCrossings(first, stride, crossings);
    for (const Crossing& crossing : crossings)
        Announce(crossing);

    // FindCrossings only adds to the list, so it has to be handed back empty or the next pass
    // would announce old crossings again. Its capacity is kept for reuse.
    crossings.clear();
    spareCrossings = std::move(crossings);
}

void MonoActorRegionTracker::FindCrossings(std::size_t first, std::size_t stride,
                                           std::vector<Crossing>& crossings) {
    // Each entity is updated once a pass, before the loop over regions. A second Update would make
    // its last position equal to its present one, and a portal would then miss the step out of its
    // box.
    for (std::size_t i = first; i < tracked.size(); i += stride)
        tracked[i].trackable.Update();

    for (TrackedRegion& region : regions) {
        region.Refresh();

        // The index at which this region's leaves begin. An enter is inserted there and pushes it
        // on by one, and a leave goes to the end, so enter A, leave B, enter C is stored as A, C,
        // B. It is an index because an insert may invalidate iterators.
        auto firstLeave = std::ssize(crossings);
        for (std::size_t i = first; i < tracked.size(); i += stride) {
            const Entity& entity = tracked[i];
            const bool isInside = region.Contains(entity.trackable, entity.IsIn(region.Id()));
            if (isInside == entity.IsIn(region.Id()))
                continue;

            const auto place = isInside ? crossings.begin() + firstLeave++ : crossings.end();
            crossings.insert(place, {entity.trackable.Id(), region.Id(), isInside});
        }
    }
}

void MonoActorRegionTracker::Announce(const Crossing& crossing) {
    // An earlier listener may have deregistered the actor, or forced a pass that has announced this already.
    Entity* entity = FindEntity(crossing.actor);
    if (!entity || entity->IsIn(crossing.region) == crossing.isEnter)
        return;

    // The list changes before the event is raised, so a listener that asks IsActorInRegion gets
    // the new answer.
    if (crossing.isEnter)
        entity->regions.push_back(crossing.region);
    else
        std::erase(entity->regions, crossing.region);

    // An actor that was destroyed but not deregistered has its list kept up without an event.
    // `entity` is not used after Raise, since a listener may change `tracked`.
    if (IActor* actor = entity->trackable.Actor())
        (crossing.isEnter ? onActorEnterRegion : onActorLeaveRegion).Raise(*actor, crossing.region);
}

} // namespace Marovane::Loitering
