#include "game/conversation/fame/ActorFactionsConfig.h"

#include "game/core/IdentityOf.h"

namespace Marovane::Conversations {

void ActorFactionsConfig::Describe(TypeBuilder<ActorFactionsConfig>& type) {
    type.Field("factionShare", &ActorFactionsConfig::factionShare);
    type.Field("otherShare", &ActorFactionsConfig::otherShare);
    type.Field("factions", &ActorFactionsConfig::factions);
}

void ActorFactionsConfig::FactionFameIncrement(IFameTracker& fameTracker, ActorId actorId,
                                               float triggerAmount) const {
    const std::vector<ActorId> faction = FactionOf(actorId);

    for (const ActorId other : Everybody()) {
        const bool isClose = std::ranges::find(faction, other) != faction.end();
        if (other != actorId)
            fameTracker.IncrementFame(other, (isClose ? factionShare : otherShare) * triggerAmount);
    }
}

void ActorFactionsConfig::AllCharactersFameIncrement(IFameTracker& fameTracker, float triggerAmount) const {
    for (const ActorId actor : Everybody())
        fameTracker.IncrementFame(actor, triggerAmount);
}

std::vector<ActorId> ActorFactionsConfig::FactionOf(ActorId actor) const {
    for (const auto& [name, faction] : factions) {
        std::vector<ActorId> members = IdsOf(faction);
        if (std::ranges::find(members, actor) != members.end())
            return members;
    }

    Log::Warning("Actor is not in any faction");
    Log::Info("Returning empty array");
    return {};
}

std::set<ActorId> ActorFactionsConfig::Everybody() const {
    std::set<ActorId> everybody;
    for (const auto& [name, faction] : factions) {
        for (const ActorId member : IdsOf(faction))
            everybody.insert(member);
    }
    return everybody;
}

} // namespace Marovane::Conversations
