/*
 * Keeps one state per quest in a map and answers whether a state has been passed by its place in
 * an authored order. MonoQuestTracker is the scene's front: it owns a MarshalledQuestTracker from
 * OnCreate to OnDestroy, forwards to it, and adds the change event that the inner tracker does not
 * raise.
 */
#include "game/conversation/quests/QuestTrackers.h"

#include "engine/scene/GameObject.h"
#include "game/contracts/saving/MarshalTable.h"
#include "game/core/IdentityOf.h"

namespace Marovane::Conversations {

QuestState NonPersistentQuestTracker::GetQuestState(QuestId quest) const {
    const auto found = questsStates.find(quest);
    return found == questsStates.end() ? initialQuestState : found->second;
}

bool NonPersistentQuestTracker::HasQuestStateBeenAchieved(QuestId quest, QuestState state) const {
    const auto stored = questsStates.find(quest);
    if (stored == questsStates.end())
        return false;
    if (stored->second == state)
        return true;

    const auto current = std::ranges::find(stateProgressionOrder, stored->second);
    // Searches only the states before the current one. With the order A, B, C and C stored, asking
    // for A finds it and gives true. With A stored, asking for B searches an empty range and gives
    // false. A stored state missing from the order has achieved only itself.
    return current != stateProgressionOrder.end() &&
           std::find(stateProgressionOrder.begin(), current, state) != current;
}

MarshalledQuestTracker::MarshalledQuestTracker(QuestState initialQuestState,
                                               std::vector<QuestState> stateProgressionOrder)
    : NonPersistentQuestTracker(initialQuestState, std::move(stateProgressionOrder)),
      MarshallableObject({MarshalUtil::TypeSystems, MarshalUtil::IdQuestTracker}) {}

void MarshalledQuestTracker::Marshal(IDataObjectMarshaller& marshal) {
    MarshalTable(marshal, {.block = "quest-states", .key = "quest", .value = "state"}, questsStates);
}

void MonoQuestTracker::Describe(TypeBuilder<MonoQuestTracker>& type) {
    type.Field("defaultQuestState", &MonoQuestTracker::defaultQuestState);
    type.Field("stateProgressionOrder", &MonoQuestTracker::stateProgressionOrder);
}

void MonoQuestTracker::SetQuestState(QuestId quest, QuestState state) {
    // Read before the write, since the old state is gone afterwards. Setting the same state again
    // raises nothing.
    const QuestState before = tracker->GetQuestState(quest);
    tracker->SetQuestState(quest, state);

    if (state != before)
        onQuestStateChanged.Raise(quest, state);
}

void MonoQuestTracker::DefineInject(IInjectionDefiner& definer) {
    definer.DefineAs<IQuestTracker>(this);
    definer.DefineAs<IQuestChangeBroadcaster>(this);
}

void MonoQuestTracker::OnCreate() {
    // The authored references are turned into ids here, so later changes to these fields do not
    // reach the tracker. The forwarding methods dereference it and must not run earlier.
    tracker.emplace(IdOf(defaultQuestState), IdsOf(stateProgressionOrder));
}

} // namespace Marovane::Conversations
