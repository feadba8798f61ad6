/*
 * Conditions that decide when parts of the world load, unload or become the main one, each an
 * asset that answers yes or no. The fields of a rule are its settings only; what changes during
 * play is reached through the EnvironmentContext that the caller hands in. Lists of rules are
 * asked through AllHold and AnyHolds, and a rule may hold other rules, so conditions can nest.
 */
#pragma once

#include "game/contracts/actors/ActorDefinition.h"
#include "game/contracts/quests/IQuestTracker.h"
#include "game/contracts/quests/QuestDefinitions.h"
#include "game/contracts/world/IActorRegionChangeBroadcaster.h"
#include "game/core/injection/Inject.h"

namespace Marovane::VenueFlow {

// The services a rule may ask. The streamer keeps one context as a member and lends it by const
// reference, so a rule needs no injection of its own.
struct EnvironmentContext {
    InjectReference<IQuestTracker> questTracker;
    InjectReference<IActorRegionChangeBroadcaster> regionChangeBroadcaster;
};

/// Asked in every frame, so it answers from what is known already.
class EnvironmentRule : public Asset {
public:
    // One frame can ask the same rule more than once: for a part that is not loaded, WantsUnload
    // and the load test may both go through loadRules. So an answer must not count its calls or
    // change anything.
    virtual bool IsRuleFulfilled(const EnvironmentContext& context) const = 0;
};

using EnvironmentRules = std::vector<Ref<EnvironmentRule>>;

bool AllHold(const EnvironmentRules& rules, const EnvironmentContext& context);
bool AnyHolds(const EnvironmentRules& rules, const EnvironmentContext& context);

struct AlwaysEnvironmentRule final : EnvironmentRule {
    bool IsRuleFulfilled(const EnvironmentContext&) const override { return true; }
};

// Makes a whole list count as one rule. In load rules {A, Any{B, C}}, the part loads when A holds
// together with B or C.
struct AnyEnvironmentRule final : EnvironmentRule {
    EnvironmentRules options;

    static void Describe(TypeBuilder<AnyEnvironmentRule>& type);
    bool IsRuleFulfilled(const EnvironmentContext& context) const override {
        return AnyHolds(options, context);
    }
};

struct OrEnvironmentRule final : EnvironmentRule {
    Ref<EnvironmentRule> option0;
    Ref<EnvironmentRule> option1;

    static void Describe(TypeBuilder<OrEnvironmentRule>& type);
    bool IsRuleFulfilled(const EnvironmentContext& context) const override;
};

struct ActorInRegionEnvironmentRule final : EnvironmentRule {
    Ref<ActorDefinition> actor;
    Ref<RegionEntry> region;
    bool invert = false;

    static void Describe(TypeBuilder<ActorInRegionEnvironmentRule>& type);
    bool IsRuleFulfilled(const EnvironmentContext& context) const override;
};

/// Never fulfilled, even inverted, without both the quest and the state.
struct QuestStateAchievedEnvironmentRule final : EnvironmentRule {
    Ref<QuestIdDefinition> quest;
    Ref<QuestStateConfig> state;
    bool invert = false;

    static void Describe(TypeBuilder<QuestStateAchievedEnvironmentRule>& type);
    bool IsRuleFulfilled(const EnvironmentContext& context) const override;
};

} // namespace Marovane::VenueFlow
