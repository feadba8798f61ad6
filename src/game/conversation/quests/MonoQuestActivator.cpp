/*
 * Loads quest entries one after another, collects their activators and sets quests to a new state
 * on request. The end of each load calls OnQuestLoaded, which starts the next, and after the last
 * one the collected rules are initialized. Both activation calls finish the loading first, so they
 * test the full list.
 */
#include "game/conversation/quests/MonoQuestActivator.h"

#include "engine/scene/GameObject.h"
#include "framework/services/IServiceMonitor.h"
#include "game/core/IdentityOf.h"
#include "game/core/collections/CollectionsExtensions.h"

namespace Marovane::Conversations {

void MonoQuestActivator::Initialize(std::vector<AssetReference<QuestEntry>> questReferences,
                                    QuestState defaultState) {
    references = std::move(questReferences);
    activatedState = defaultState;
    LoadNext();
}

void MonoQuestActivator::ActivateEligibleAll(ActivationFlags flags) {
    FinishLoading();

    for (const ActivateableQuest& quest : activateables)
        TryActivate(quest, flags);
}

void MonoQuestActivator::ActivateEligbleRandom(ActivationFlags flags) {
    FinishLoading();

    // Stops at the first quest that can be set, so one call moves at most one. Quests whose flags
    // or rules do not fit are passed over.
    for (const ActivateableQuest& quest : CollectionsExtensions::Shuffle(activateables)) {
        if (TryActivate(quest, flags))
            return;
    }
}

void MonoQuestActivator::LoadNext() {
    if (nextReference < references.size()) {
        currentLoad = references[nextReference++].LoadAsync();
        currentLoad->onCompleted.Add(this, &MonoQuestActivator::OnQuestLoaded);
        return;
    }

    // Null marks the end of loading and is what ends the loop in FinishLoading.
    currentLoad = nullptr;
    for (const ActivateableQuest& quest : activateables)
        quest.Initialize();
}

void MonoQuestActivator::OnQuestLoaded() {
    // A load without a result adds nothing, and the chain goes on with the next reference.
    if (const Ref<QuestEntry> quest = currentLoad->Result())
        quest->CreateActivators(activateables);

    LoadNext();
}

// Blocks until every reference is loaded, and does nothing once that is so. The local copy in the
// loop keeps a load alive while it completes, since its completion replaces currentLoad.
void MonoQuestActivator::FinishLoading() {
    if (currentLoad)
        Log::Warning("Doing WaitForCompletion");

    // Completing one load starts the next.
    while (const auto load = currentLoad)
        load->Complete();
}

bool MonoQuestActivator::TryActivate(const ActivateableQuest& quest, ActivationFlags flags) const {
    // The flags come first, so rules are only asked on an occasion that concerns them.
    if (!quest.flags.HasIdAny(flags) || !quest.IsEligibleForActivation())
        return false;

    // The state named by the quest's own rule wins over the common default.
    const QuestState state = quest.activateState.IsValid() ? quest.activateState : activatedState;
    Inject::Get<IQuestTracker>()->SetQuestState(quest.id, state);
    return true;
}

void AddQuestActivatorsPostProcessAction::Describe(TypeBuilder<AddQuestActivatorsPostProcessAction>& type) {
    type.Field("commissionActivatedState", &AddQuestActivatorsPostProcessAction::commissionActivatedState)
        .Required();
    type.Field("quests", &AddQuestActivatorsPostProcessAction::quests);
}

void AddQuestActivatorsPostProcessAction::Postprocess(IServiceMonitor& monitor) const {
    monitor.AddComponent<MonoQuestActivator>().Initialize(quests, IdOf(commissionActivatedState));
}

} // namespace Marovane::Conversations
