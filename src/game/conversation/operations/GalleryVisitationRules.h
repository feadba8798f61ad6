/*
 * Declares the assets that admit or refuse a visiting actor. A collection asks its rules through
 * one abstract method, so a new kind of rule only has to derive from the base and answer MayVisit.
 */
#pragma once

#include "game/contracts/actors/ActorDefinition.h"
#include "game/contracts/actors/IActor.h"
#include "game/contracts/quests/QuestDefinitions.h"

namespace Marovane::UVS {

// The question is const: an answer must not depend on the rule remembering earlier visitors.
class GalleryVisitationRule : public Asset {
public:
    virtual bool MayVisit(const IActor& actor) const = 0;
};

/// Admits whoever none of its rules refuses.
class GalleryVisitationRules final : public Asset {
public:
    std::vector<Ref<GalleryVisitationRule>> rules;

    bool MayVisit(const IActor& actor) const;

    static void Describe(TypeBuilder<GalleryVisitationRules>& type);
};

class DisallowActorsVisitationRule final : public GalleryVisitationRule {
public:
    // Matched by the actor's id. An empty list refuses nobody.
    std::vector<Ref<ActorDefinition>> blacklist;

    bool MayVisit(const IActor& actor) const override;

    static void Describe(TypeBuilder<DisallowActorsVisitationRule>& type);
};

/// Refuses until the quest has reached the state.
class QuestStateAtLeastVisitationRule final : public GalleryVisitationRule {
public:
    // The quest and the state are looked up together, so the state should be one that belongs to
    // this quest.
    Ref<QuestIdDefinition> quest;
    Ref<QuestStateConfig> state;
    std::vector<Ref<ActorDefinition>> forActors; ///< Everybody, if it is empty.

    bool MayVisit(const IActor& actor) const override;

    static void Describe(TypeBuilder<QuestStateAtLeastVisitationRule>& type);
};

} // namespace Marovane::UVS
