#pragma once

#include "engine/scene/GameObject.h"
#include "game/contracts/activation/IActivator.h"
#include "game/contracts/quests/QuestDefinitions.h"

namespace Marovane::Actors {

/// Keeps the actor on its object present only while a quest is in one of some states. Without a quest, never.
class QuestActivationCondition final : public Component, public IActivationCondition {
public:
    Ref<QuestIdDefinition> quest;
    std::vector<Ref<QuestStateConfig>> states;

    static void Describe(TypeBuilder<QuestActivationCondition>& type);

    bool IsEligibleForActivation() override;
    bool IsEligibleForDeactivation() override { return !IsEligibleForActivation(); }
};

} // namespace Marovane::Actors
