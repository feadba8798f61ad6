/*
 * Opens and closes a gallery's state machine by conditions in the story. AddActiveCondition wires
 * transitions around an inactive state, and each subclass supplies the answer that they test. The
 * transitions capture the config itself, so it must outlive the machine.
 */
#include "game/gallery/visits/GalleryActiveConfig.h"

#include "game/contracts/items/IInventoryDictionary.h"
#include "game/contracts/quests/IQuestTracker.h"
#include "game/contracts/world/IActorRegionChangeBroadcaster.h"
#include "game/core/IdentityOf.h"
#include "game/core/fsm/StockStates.h"
#include "game/core/injection/Inject.h"

namespace Marovane::Galleries {

void GalleryActiveConfig::AddActiveCondition(FSMMachine::Builder& builder,
                                             const FSMStatePtr& rootState) const {
    // ShouldBeOpen dereferences the fields without testing them, so an incomplete config must add
    // no transitions.
    if (!IsFilledIn())
        return;

    const auto inactive = builder.AddState(std::make_shared<EmptyFSMState>(), true);
    // An empty optional equals neither true nor false, so without an answer neither transition
    // fires.
    builder.AddTransition([this] { return ShouldBeOpen() == true; }, inactive, rootState);
    builder.AddTransition([this] { return ShouldBeOpen() == false; }, inactive);
}

void RequireActorInRegionActiveConfig::Describe(TypeBuilder<RequireActorInRegionActiveConfig>& type) {
    type.Field("requiredActor", &RequireActorInRegionActiveConfig::requiredActor);
    type.Field("inRegion", &RequireActorInRegionActiveConfig::inRegion);
}

std::optional<bool> RequireActorInRegionActiveConfig::ShouldBeOpen() const {
    return Inject::Get<IActorRegionChangeBroadcaster>()->IsActorInRegion(requiredActor->Id(), IdOf(inRegion));
}

void RequireQuestInStateActiveConfig::Describe(TypeBuilder<RequireQuestInStateActiveConfig>& type) {
    type.Field("quest", &RequireQuestInStateActiveConfig::quest);
    type.Field("state", &RequireQuestInStateActiveConfig::state);
    type.Field("openSign", &RequireQuestInStateActiveConfig::openSign);
    type.Field("openSignItem", &RequireQuestInStateActiveConfig::openSignItem);
}

// Without the sign's inventory, or before the quest state is achieved, there is no answer. After
// that the count decides: one sign item or more means open, 0 means closed.
std::optional<bool> RequireQuestInStateActiveConfig::ShouldBeOpen() const {
    const IInventory* sign = Inject::Get<IInventoryDictionary>()->Find(openSign->Id());
    if (!sign || !Inject::Get<IQuestTracker>()->HasQuestStateBeenAchieved(quest->Id(), state->State()))
        return std::nullopt;
    return sign->GetIterator().Count(openSignItem->Reference()) > 0;
}

} // namespace Marovane::Galleries
