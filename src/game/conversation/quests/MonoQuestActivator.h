#pragma once

#include "engine/scene/assets/AssetReference.h"
#include "framework/services/startup/ServiceModule.h"
#include "game/conversation/quests/QuestEntry.h"
#include "game/core/injection/InjectBehaviour.h"

namespace Marovane::Conversations {

/// Moves quests on when their rules hold. It lives for the whole run, and loads the quests one a frame.
class MonoQuestActivator final : public InjectBehaviour, public IQuestActivator {
public:
    /// `defaultState` is for the rules that name no state of their own.
    void Initialize(std::vector<AssetReference<QuestEntry>> questReferences, QuestState defaultState);

    /// Each quest is tested after the earlier ones have been set.
    void ActivateEligibleAll(ActivationFlags flags) override;
    void ActivateEligbleRandom(ActivationFlags flags) override;

private:
    void DefineInject(IInjectionDefiner& definer) override { definer.DefineAs<IQuestActivator>(this); }

    void LoadNext();
    void OnQuestLoaded();
    void FinishLoading();
    bool TryActivate(const ActivateableQuest& quest, ActivationFlags flags) const;

    std::vector<AssetReference<QuestEntry>> references;
    std::size_t nextReference = 0;
    std::shared_ptr<AssetLoad<QuestEntry>> currentLoad;

    std::vector<ActivateableQuest> activateables;
    QuestState activatedState;
};

class AddQuestActivatorsPostProcessAction final : public ServiceBuilderPostprocessActions {
public:
    Ref<QuestStateConfig> commissionActivatedState;
    std::vector<AssetReference<QuestEntry>> quests;

    static void Describe(TypeBuilder<AddQuestActivatorsPostProcessAction>& type);
    void Postprocess(IServiceMonitor& monitor) const override;
};

} // namespace Marovane::Conversations
