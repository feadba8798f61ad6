/*
 * Finds an actor's home by going through tables and then fallbacks. OnCreate fills the tables from
 * the scene's components; after that, SetHomeForActorAtPhase and loading touch only the homes by
 * phase. The tables hold ids, which become home objects at each lookup, so an id that the scene
 * lacks sends the search on to the next fallback.
 */
#include "game/world/homes/MonoHomeTracker.h"

#include "engine/scene/Scene.h"
#include "game/contracts/actors/IActorDictionary.h"
#include "game/world/homes/Home.h"

namespace Marovane::World {

void PhaseAlias::Describe(TypeBuilder<PhaseAlias>& type) {
    type.Field("alias", &PhaseAlias::alias);
    type.Field("convertTo", &PhaseAlias::convertTo).Required();
}

void MonoHomeTracker::Describe(TypeBuilder<MonoHomeTracker>& type) {
    type.Field("phaseAliases", &MonoHomeTracker::phaseAliases);
}

void MonoHomeTracker::DefineInject(IInjectionDefiner& definer) {
    definer.DefineAs<IActorHomeTracker>(this);
    definer.DefineAs<IDayPhaseHomeSetter>(this);
    definer.DefineAs<IHomeDictionary>(this);
}

void MonoHomeTracker::OnCreate() {
    for (GameObject* root : Owner().GetScene()->Roots()) {
        // Settings count on inactive objects too, so an actor that starts inactive still has its
        // homes. The homes themselves come only from roots that are active.
        for (const auto* settings : root->GetComponentsInChildren<ActorHomeSettings>(Inactive::Include))
            AddAuthoredHomes(*settings);

        if (!root->IsActiveSelf())
            continue;
        // Where two homes share an id, the first one found stays, because emplace does not
        // overwrite.
        for (const Home* home : root->GetComponentsInChildren<Home>())
            homeDict.emplace(home->Id(), std::make_shared<SceneHome>(home->Id(), home->GetTransform()));
    }

    // Bound to associations by reference, so a save holds the homes by phase as they are then, and
    // not the default homes.
    marshalable.emplace(associations);
}

void MonoHomeTracker::AddAuthoredHomes(const ActorHomeSettings& settings) {
    const auto* actor = settings.Owner().GetComponent<IActor>();
    const ActorId id = actor ? actor->Id() : ActorId::Invalid();

    if (settings.defaultHome)
        defaultHomes.emplace(id, settings.defaultHome->Id());

    // A pair that lacks either half is skipped. If two pairs name the same phase, the first one
    // stands.
    for (const PhaseHomePair& pair : settings.dayPhaseHomes) {
        if (pair.dayPhase && pair.home)
            associations[pair.dayPhase->Id()].emplace(id, pair.home->Id());
    }
}

std::shared_ptr<IActorHome> MonoHomeTracker::GetHome(ActorId actor) {
    return Resolve(actor, CurrentPhase());
}

std::shared_ptr<IActorHome> MonoHomeTracker::GetHomeAtPhase(ActorId actor,
                                                            const DayCyclePhaseDefinition& dayCyclePhase) {
    return Resolve(actor, dayCyclePhase.Id());
}

// Replaces an authored home, where emplace would have kept it. The id is not checked here: if the
// scene lacks it, Resolve goes on to the default home.
void MonoHomeTracker::SetHomeForActorAtPhase(DayCyclePhaseId dayPhase, ActorId actor, HomeId home) {
    associations[dayPhase][actor] = home;
}

std::shared_ptr<IActorHome> MonoHomeTracker::GetHome(HomeId id) {
    const auto found = homeDict.find(id);
    return found != homeDict.end() ? found->second : nullHome;
}

DayCyclePhaseId MonoHomeTracker::CurrentPhase() const {
    const DayCyclePhaseId phase = Inject::Get<IGameTime>()->CurrentPhase();
    // The first matching alias decides, and its result is not converted again: with A to B and B
    // to C, phase A gives B. convertTo is used without a test, relying on Describe marking it
    // required.
    for (const PhaseAlias& entry : phaseAliases) {
        if (entry.alias && entry.alias->Id() == phase)
            return entry.convertTo->Id();
    }
    return phase;
}

std::shared_ptr<IActorHome> MonoHomeTracker::Resolve(ActorId actor, DayCyclePhaseId phase) {
    if (const auto table = associations.find(phase); table != associations.end()) {
        if (auto home = FindIn(table->second, actor))
            return home;
    }
    if (auto home = FindIn(defaultHomes, actor))
        return home;
    if (auto home = OwnSpot(actor))
        return home;

    Log::Info("Null Home");
    return nullHome;
}

std::shared_ptr<IActorHome> MonoHomeTracker::FindIn(const HomesByActor& table, ActorId actor) const {
    const auto entry = table.find(actor);
    if (entry == table.end())
        return nullptr;

    const auto home = homeDict.find(entry->second);
    return home != homeDict.end() ? home->second : nullptr;
}

std::shared_ptr<IActorHome> MonoHomeTracker::OwnSpot(ActorId actor) {
    // An actor that is not found leaves an empty entry, so the next call searches again. Once
    // found, its spot is reused.
    std::shared_ptr<IActorHome>& spot = ownSpots[actor];
    if (!spot) {
        if (IActor* found = Inject::Get<IActorDictionary>()->FindActor(actor))
            spot = std::make_shared<HomelessActorHome>(*found);
    }
    return spot;
}

} // namespace Marovane::World
