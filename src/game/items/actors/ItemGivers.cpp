/*
 * Two components that hand authored items to the actor on their own object, one on start and one
 * on a key press. Both ignore the leftover count that GiveItems returns, so items that do not fit
 * are dropped silently.
 */
#include "game/items/actors/ItemGivers.h"

#include "game/items/actors/ActorInventory.h"

namespace Marovane::Items {

void StartsWithItems::Describe(TypeBuilder<StartsWithItems>& type) {
    type.Field("items", &StartsWithItems::items);
}

void StartsWithItems::OnStart() {
    const IActor& actor = Owner().RequireComponent<IActor>();
    for (const AuthoredStack& entry : items) {
        // An authored row may have no item set; it is passed over.
        if (entry.item)
            ActorInventory::GiveItems(actor, entry.item->Reference(), entry.count);
    }
}

void CheatGainItemForActor::Describe(TypeBuilder<CheatGainItemForActor>& type) {
    type.Field("keyToEnter", &CheatGainItemForActor::keyToEnter);
    // Required because OnUpdate dereferences it without a null check.
    type.Field("itemToGive", &CheatGainItemForActor::itemToGive).Required();
    type.Field("quantityToGive", &CheatGainItemForActor::quantityToGive);
}

void CheatGainItemForActor::OnUpdate() {
    if (!InputManagement::DebugInput::GetKeyDown(keyToEnter))
        return;

    if (const IActor* actor = Owner().GetComponent<IActor>())
        ActorInventory::GiveItems(*actor, itemToGive->Reference(), quantityToGive);
}

} // namespace Marovane::Items
