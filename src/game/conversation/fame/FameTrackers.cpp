/*
 * Keeps a fame level for each actor: in a plain map, in a capped and saved one, and in a scene
 * component that wraps the latter. The component lets the faction config write shares straight to
 * its inner tracker, so a share doesn't set off further shares or events. Calls must fall between
 * OnCreate and OnDestroy, while that inner tracker exists.
 */
#include "game/conversation/fame/FameTrackers.h"

#include "engine/scene/GameObject.h"
#include "game/contracts/saving/MarshalTable.h"

namespace Marovane::Conversations {

float NonPersistentFameTracker::GetCurrentLevelOfFame(ActorId actor) {
    // Looking up an unknown actor adds no entry to the table.
    const auto found = fameLevels.find(actor);
    return found == fameLevels.end() ? 0.0f : found->second;
}

void NonPersistentFameTracker::IncrementAllFame(float) {
    throw std::logic_error("Fame cannot be given to everybody without a table of factions");
}

void FameTracker::IncrementFame(ActorId actor, float amount) {
    const auto [entry, isNew] = fameLevels.try_emplace(actor, amount);
    if (isNew)
        return;

    float& level = entry->second;
    // A gain of 0.2 takes 0.9 to the cap of 1.0, but leaves a level of 1.5 as it is and logs it.
    if (level + amount < maxFame)
        level += amount;
    else if (level <= maxFame)
        level = maxFame;
    else
        Log::Info("Fame Value is wonky!");
}

void FameTracker::Marshal(IDataObjectMarshaller& marshal) {
    // Emptied before reading, so levels from before the load don't survive it.
    if (marshal.IsRead())
        fameLevels.clear();

    MarshalTable(marshal, {.block = "fame-levels", .key = "actor", .value = "fame"}, fameLevels);
}

void MonoFameTracker::Describe(TypeBuilder<MonoFameTracker>& type) {
    type.Field("factionsConfig", &MonoFameTracker::factionsConfig);
}

void MonoFameTracker::IncrementFame(ActorId actor, float amount) {
    tracker->IncrementFame(actor, amount);
    if (!factionsConfig)
        return;

    Log::Info("Fame was Incremented Change Broad Casting!");
    factionsConfig->FactionFameIncrement(*tracker, actor, amount);
    onFameChanged.Raise();
}

// Without a config this ends in the inner tracker's std::logic_error.
void MonoFameTracker::IncrementAllFame(float amount) {
    if (factionsConfig)
        factionsConfig->AllCharactersFameIncrement(*tracker, amount);
    else
        tracker->IncrementAllFame(amount);
}

void MonoFameTracker::DefineInject(IInjectionDefiner& definer) {
    definer.DefineAs<IFameTracker>(this);
    definer.DefineAs<IFameTrackerChangeBroadcaster>(this);
}

void MonoFameTracker::OnCreate() {
    tracker.emplace();

    if (!factionsConfig)
        Log::Error("MonoFameTracker missing Actor Faction Config!");
}

} // namespace Marovane::Conversations
