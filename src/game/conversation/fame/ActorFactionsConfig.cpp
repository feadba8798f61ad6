/*
 * Spreads a gain in fame from one actor to the others named in the config's faction lists. Fellow
 * members of the actor's faction get one share, people in the other lists a smaller one by
 * default, and the variant for everybody gives the full amount. The methods write to the tracker
 * they are handed and keep no state.
 */
#include "game/conversation/fame/ActorFactionsConfig.h"

#include "game/core/IdentityOf.h"

namespace Marovane::Conversations {

void ActorFactionsConfig::Describe(TypeBuilder<ActorFactionsConfig>& type) {
    type.Field("factionShare", &ActorFactionsConfig::factionShare);
    type.Field("otherShare", &ActorFactionsConfig::otherShare);
    type.Field("factions", &ActorFactionsConfig::factions);
}

// With the default shares, an amount of 0.2 gives a fellow member 0.15 and an outsider 0.1 for
// each listing, so 0.2 if two lists name them.
void ActorFactionsConfig::FactionFameIncrement(IFameTracker& fameTracker, ActorId actorId,
                                               float triggerAmount) const {
    const std::vector<ActorId> faction = FactionOf(actorId);
    const auto isInFaction = [&](ActorId member) {
        return std::ranges::find(faction, member) != faction.end();
    };

    for (const ActorId member : faction) {
        if (member != actorId)
            fameTracker.IncrementFame(member, factionShare * triggerAmount);
    }

    // Word reaches the rest through every circle that they move in, once for each.
    for (const auto& [name, list] : factions) {
        for (const ActorId member : IdsOf(list)) {
            // The actor's own faction is walked here too, so its members are left out wherever
            // they are listed.
            if (member != actorId && !isInFaction(member))
                fameTracker.IncrementFame(member, otherShare * triggerAmount);
        }
    }
}

// Someone named in two lists gets the amount twice.
void ActorFactionsConfig::AllCharactersFameIncrement(IFameTracker& fameTracker, float triggerAmount) const {
    for (const auto& [name, list] : factions) {
        for (const ActorId member : IdsOf(list))
            fameTracker.IncrementFame(member, triggerAmount);
    }
}

std::vector<ActorId> ActorFactionsConfig::FactionOf(ActorId actor) const {
    for (const auto& [name, faction] : factions) {
        std::vector<ActorId> members = IdsOf(faction);
        if (std::ranges::find(members, actor) != members.end())
            return members;
    }

    // With an empty result, everybody listed counts as an outsider.
    Log::Warning("Actor is not in any faction");
    Log::Info("Returning empty array");
    return {};
}

} // namespace Marovane::Conversations
