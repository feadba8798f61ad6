#pragma once

#include "engine/scene/GameObject.h"
#include "game/contracts/activation/IActivator.h"
#include "game/contracts/quests/IQuestTracker.h"
#include "game/contracts/quests/QuestDefinitions.h"
#include "game/core/injection/Inject.h"

/// Whether the cat is about, from four milestones of the quests: shown once started, hidden once shooed,
/// shown again on redemption, and hidden for good once rejected.
class CatActivationCondition final : public Engine::Component, public Marovane::IActivationCondition {
public:
    struct QuestTuple {
        Engine::Ref<Marovane::QuestIdDefinition> quest;
        Engine::Ref<Marovane::QuestStateConfig> state;
        bool lossy = false; ///< Counts the states after `state` too.

        bool Check(const Marovane::IQuestTracker& tracker) const;

        static void Describe(Engine::TypeBuilder<QuestTuple>& type);
    };

    QuestTuple hiddenUntilStarted;
    QuestTuple thenShowUntilShood;
    QuestTuple thenHideUntilRedemption;
    QuestTuple thenShowUntilRejected;

    static void Describe(Engine::TypeBuilder<CatActivationCondition>& type);

    bool ShouldBeActive() const;

    bool IsEligibleForActivation() override { return ShouldBeActive(); }
    bool IsEligibleForDeactivation() override { return !ShouldBeActive(); }

private:
    Marovane::InjectReference<Marovane::IQuestTracker> questTracker;
};
