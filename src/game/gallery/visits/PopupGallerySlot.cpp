/*
 * Presents an actor's inventory as one hanging painting and hands out the tokens for viewing it.
 * The display's conversation events tell it when the player steps in, which ends the current
 * viewer's turn.
 */
#include "game/gallery/visits/PopupGallerySlot.h"

#include "game/actors/ActorEntity.h"
#include "game/items/actors/ActorInventory.h"

namespace Marovane::Galleries {

PopupGallerySlot::PopupGallerySlot(Actors::ActorEntity& display, const Ref<ActorDefinition>& mainCharacter)
    : displaySlot(&display),
      interactable(display.Owner().GetComponentInChildren<IInteractable>(Inactive::Include)),
      playerCharacter(mainCharacter ? mainCharacter->Id() : ActorId::Invalid()) {
    display.onConversationStart.Add(this, &PopupGallerySlot::OnConversationStart);
    display.onConversationStop.Add(this, &PopupGallerySlot::OnConversationStop);
}

ItemId PopupGallerySlot::ShownItem() const {
    InventoryIterator stacks =
        displaySlot ? Items::ActorInventory::IterateItems(*displaySlot) : InventoryIterator();
    // Only the first stack counts as shown; a missing display gives an empty iterator and so an
    // invalid item.
    return stacks.MoveNext() ? stacks.Current().reference : ItemId::Invalid();
}

std::shared_ptr<GallerySlotAccessToken> PopupGallerySlot::TakeToken() {
    // Revoking before the replacement keeps at most one token valid.
    if (activeToken)
        activeToken->Revoke();

    activeToken = std::make_shared<GallerySlotAccessToken>(displaySlot, interactable, ShownItem());
    return activeToken;
}

void PopupGallerySlot::OnConversationStart(IActor* other) {
    if (!IsPlayer(other))
        return;

    isInUseByPlayer = true;
    // Revoking is not returning: the token stays occupied until the viewer hands it back.
    if (activeToken)
        activeToken->Revoke();
}

void PopupGallerySlot::OnConversationStop(IActor* other) {
    if (IsPlayer(other))
        isInUseByPlayer = false;
}

} // namespace Marovane::Galleries
