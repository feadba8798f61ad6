/*
 * Defines the conditions under which a topic may be offered, as assets that share one yes-or-no
 * question. Dialogue entries hold them through the base type, so a new kind only has to derive
 * from it and answer.
 */
#pragma once

#include "game/contracts/actors/ActorDefinition.h"
#include "game/contracts/quests/QuestDefinitions.h"
#include "game/contracts/world/IGameTime.h"

namespace Marovane::Conversations {

/// A condition on something to talk about. One that lacks its quest, state or phase is never satisfied.
class ConversationOptionConditional : public Asset {
public:
    virtual bool SatisfiesCondition() const = 0;
};

class QuestStateEqualsConversationOptionConditional : public ConversationOptionConditional {
public:
    Ref<QuestIdDefinition> quest;
    Ref<QuestStateConfig> state;

    static void Describe(TypeBuilder<QuestStateEqualsConversationOptionConditional>& type);
    bool SatisfiesCondition() const override;
};

// Adds no fields, so the base's Describe serves it as well.
class QuestStateNotEqualsConversationOptionConditional final
    : public QuestStateEqualsConversationOptionConditional {
public:
    bool SatisfiesCondition() const override {
        // Plain negation would turn the base's false for a missing quest or state into true, hence
        // the two tests. The qualified call matters too, as an unqualified one would enter this
        // override again without end.
        return quest && state && !QuestStateEqualsConversationOptionConditional::SatisfiesCondition();
    }
};

class TimeOfDayConversationOptionConditional final : public ConversationOptionConditional {
public:
    Ref<DayCyclePhaseDefinition> dayPhase;

    static void Describe(TypeBuilder<TimeOfDayConversationOptionConditional>& type);
    bool SatisfiesCondition() const override;
};

/// Always satisfied when it names nobody.
class ActorIsHome final : public ConversationOptionConditional {
public:
    Ref<ActorDefinition> actor;
    float distanceTolerance = 1.0f;

    static void Describe(TypeBuilder<ActorIsHome>& type);
    bool SatisfiesCondition() const override;
};

} // namespace Marovane::Conversations
