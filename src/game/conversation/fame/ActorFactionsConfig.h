#pragma once

#include "game/contracts/actors/ActorDefinition.h"
#include "game/conversation/fame/FameTrackers.h"

namespace Marovane::Conversations {

/// The circles of the town. Word travels fastest within one.
class ActorFactionsConfig final : public FactionFameIncrementer {
public:
    using Faction = std::vector<Ref<ActorDefinition>>;

    float factionShare = 0.75f;
    float otherShare = 0.5f;

    /// By name, in order. An actor belongs to the first that lists it; from the others it hears of the painter
    /// once for each list that names it.
    std::vector<std::pair<std::string, Faction>> factions;

    static void Describe(TypeBuilder<ActorFactionsConfig>& type);

    void FactionFameIncrement(IFameTracker& fameTracker, ActorId actorId, float triggerAmount) const override;
    void AllCharactersFameIncrement(IFameTracker& fameTracker, float triggerAmount) const override;

private:
    std::vector<ActorId> FactionOf(ActorId actor) const;
};

} // namespace Marovane::Conversations
