/*
 * Turns game events into achievements by way of authored tables. The actor, faction and quest
 * tables scan their rows each time Trigger is called, while the cinematic table builds receivers
 * that wait for their events. Actor and faction rows call Trigger on their AchievementEntry; quest
 * rows and receivers hold an AchievementKey and unlock it directly. The Describe functions give
 * each field the name it goes by in the data.
 */
#include "game/conversation/achievements/AchievementTables.h"

#include "framework/platform/achievements/Achievement.h"
#include "game/core/injection/Inject.h"

namespace Marovane {

void ActorAchievement::Describe(TypeBuilder<ActorAchievement>& type) {
    type.Field("actor", &ActorAchievement::actor);
    type.Field("achievement", &ActorAchievement::achievement);
}

void AchievementActorEntry::Describe(TypeBuilder<AchievementActorEntry>& type) {
    type.Field("actorAchievements", &AchievementActorEntry::actorAchievements);
}

void AchievementActorEntry::Trigger(ActorId actor) const {
    for (const ActorAchievement& row : actorAchievements) {
        // Both references are tested before Id() is read, so a half-filled row is passed over
        // instead of dereferenced.
        if (row.actor && row.achievement && row.actor->Id() == actor)
            row.achievement->Trigger();
    }
}

void FactionAchievement::Describe(TypeBuilder<FactionAchievement>& type) {
    type.Field("faction", &FactionAchievement::faction);
    type.Field("achievement", &FactionAchievement::achievement);
}

void AchievementFactionEntry::Describe(TypeBuilder<AchievementFactionEntry>& type) {
    // Despite its name, the list holds faction rows.
    type.Field("actorAchievements", &AchievementFactionEntry::actorAchievements);
}

void AchievementFactionEntry::Trigger(Faction faction) const {
    for (const FactionAchievement& row : actorAchievements) {
        // Only the achievement can be missing, as a faction always has a value. A row left at the
        // default None matches a call with Faction::None.
        if (row.achievement && row.faction == faction)
            row.achievement->Trigger();
    }
}

void QuestAchievement::Describe(TypeBuilder<QuestAchievement>& type) {
    type.Field("quest", &QuestAchievement::quest);
    type.Field("state", &QuestAchievement::state);
    type.Field("achievement", &QuestAchievement::achievement);
}

void AchievementQuestEntry::Describe(TypeBuilder<AchievementQuestEntry>& type) {
    type.Field("achievements", &AchievementQuestEntry::achievements);
}

void AchievementQuestEntry::Trigger(QuestId quest, QuestState state) const {
    for (const QuestAchievement& row : achievements) {
        // The state is compared for equality, not order. Given rows for states S1 and S2 of one
        // quest, Trigger(quest, S2) unlocks the second alone. The three null tests come first
        // because the comparisons dereference quest and state, and the unlock dereferences
        // achievement.
        if (row.quest && row.state && row.achievement && row.quest->Id() == quest &&
            row.state->State() == state)
            Achievement::UnlockAchievement(row.achievement->key);
    }
}

void AchievementCinematicTriggerReciever::Subscribe() {
    Inject::Get<ICinematicEventBroadcaster>()->AddReceiver(cinematicEvent, *this);
}

void AchievementCinematicTriggerReciever::Unsubscribe() {
    // Must name the same event and receiver as Subscribe did; the event id is set in the
    // constructor and not changed afterwards.
    Inject::Get<ICinematicEventBroadcaster>()->RemoveReceiver(cinematicEvent, *this);
}

// Uses achievement without a test, which holds because CreateReceivers makes receivers only for
// rows that have one. Any other creator must keep to that. The returned waitable is already done,
// so there is nothing to wait for.
WaitablePtr<> AchievementCinematicTriggerReciever::OnEventStart() {
    Achievement::UnlockAchievement(achievement->key);
    return Waitable<>::Done();
}

void CinematicTriggerAchievement::Describe(TypeBuilder<CinematicTriggerAchievement>& type) {
    type.Field("trigger", &CinematicTriggerAchievement::trigger);
    type.Field("achievement", &CinematicTriggerAchievement::achievement);
}

void AchievementCinematicTrigger::Describe(TypeBuilder<AchievementCinematicTrigger>& type) {
    type.Field("triggers", &AchievementCinematicTrigger::triggers);
}

// Each call makes a new set, owned by the caller and not yet subscribed. A receiver takes its own
// copy of the event id and of the reference, so it does not point back into the table.
AchievementCinematicTrigger::Receivers AchievementCinematicTrigger::CreateReceivers() const {
    Receivers receivers;
    for (const CinematicTriggerAchievement& row : triggers) {
        // Three rows of which one lacks its achievement give two receivers, in table order, so an
        // index into the result need not match the row.
        if (row.trigger && row.achievement)
            receivers.push_back(
                std::make_unique<AchievementCinematicTriggerReciever>(row.trigger->Id(), row.achievement));
    }
    return receivers;
}

} // namespace Marovane
