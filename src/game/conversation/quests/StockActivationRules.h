/*
 * Declares the conditions that authored quests can carry to limit their activation. Each rule
 * holds its parameters as described fields and answers IsEligibleForActivation from the context it
 * is given, without changing itself. StatesListSettings is not a rule but an asset with a list of
 * states, which UniqueForActorRule refers to.
 */
#pragma once

#include "game/contracts/actors/ActorDefinition.h"
#include "game/contracts/items/ItemEntryBase.h"
#include "game/conversation/quests/ActivationRule.h"

namespace Marovane::Conversations {

class FameLevelAtLeastActivationRule final : public ActivationRule {
public:
    Ref<ActorDefinition> actor;
    // Inclusive: a fame level equal to this value is enough.
    float level = 0.0f;

    static void Describe(TypeBuilder<FameLevelAtLeastActivationRule>& type);
    bool IsEligibleForActivation(const ActivationContext& context) const override;
};

/// Compares how many of an item an actor holds with `count`. An actor who is not there holds none.
class InventoryArithmeticActivationRule final : public ActivationRule {
public:
    enum class Operator { Equals, NotEquals, Greater, GreaterOrEqual, Less, LessOrEqual };

    Ref<ActorDefinition> actor;
    Ref<ItemEntryBase> item;
    // Placed to the right of the held amount: Greater with a count of 2 needs at least 3 items.
    Operator comparison = Operator::Equals;
    int count = 0;

    static void Describe(TypeBuilder<InventoryArithmeticActivationRule>& type);
    bool IsEligibleForActivation(const ActivationContext& context) const override;
};

class QuestStateEqualsActivationRule final : public ActivationRule {
public:
    Ref<QuestIdDefinition> quest;
    Ref<QuestStateConfig> state;

    static void Describe(TypeBuilder<QuestStateEqualsActivationRule>& type);
    bool IsEligibleForActivation(const ActivationContext& context) const override;
};

class OtherQuestStateEqualsAnyActivationRule : public ActivationRule {
public:
    Ref<QuestIdDefinition> quest;
    // One match is enough. An empty list matches nothing, so this rule then fails.
    std::vector<Ref<QuestStateConfig>> states;

    static void Describe(TypeBuilder<OtherQuestStateEqualsAnyActivationRule>& type);
    bool IsEligibleForActivation(const ActivationContext& context) const override;
};

// Inherits the fields and their description, and negates the whole result. This means an unset
// quest or an empty list, which fails the base rule, passes here.
class OtherQuestStateNotEqualsAllActivationRule final : public OtherQuestStateEqualsAnyActivationRule {
public:
    bool IsEligibleForActivation(const ActivationContext& context) const override {
        return !OtherQuestStateEqualsAnyActivationRule::IsEligibleForActivation(context);
    }
};

class StatesListSettings final : public Asset {
public:
    std::vector<Ref<QuestStateConfig>> states;

    static void Describe(TypeBuilder<StatesListSettings>& type);
};

/// Of the quests that carry this rule for one actor, at most one is under way at a time.
class UniqueForActorRule final : public ActivationRule {
public:
    Ref<ActorDefinition> actor;
    // The states in which a quest does not occupy the actor. A state left out of the list counts
    // as under way.
    Ref<StatesListSettings> inactiveStates;

    static void Describe(TypeBuilder<UniqueForActorRule>& type);
    // Const because the rule itself stays unchanged; the quest is recorded in a global table
    // instead.
    void Initialize(const ActivationContext& context) const override;
    bool IsEligibleForActivation(const ActivationContext& context) const override;
};

} // namespace Marovane::Conversations
