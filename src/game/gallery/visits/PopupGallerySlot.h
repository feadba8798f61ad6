#pragma once

#include "game/contracts/actors/ActorDefinition.h"
#include "game/contracts/actors/IActor.h"
#include "game/contracts/gallery/GalleryTokens.h"
#include "game/contracts/interaction/IInteractable.h"

namespace Marovane::Actors {
class ActorEntity;
}

namespace Marovane::Galleries {

/// A turn before one painting, which the gallery may call off and the viewer must hand back.
class GallerySlotAccessToken final : public IGallerySlotAccessToken {
public:
    GallerySlotAccessToken(Handle<IActor> display, Handle<IInteractable> interactable, ItemId item)
        : display(std::move(display)), interactable(std::move(interactable)), item(item) {}

    bool IsValid() const override { return !isRevoked && !isReturned; }
    IActor* Actor() const override { return display.Get(); }
    IInteractable* Interactable() const override { return interactable.Get(); }
    ItemId Item() const override { return item; }
    void ReturnToken() override { isReturned = true; }

    /// The viewer keeps the place until it has noticed.
    void Revoke() { isRevoked = true; }
    bool IsOccupied() const { return !isReturned; }

private:
    Handle<IActor> display;
    Handle<IInteractable> interactable;
    ItemId item;
    bool isRevoked = false;
    bool isReturned = false;
};

/// One place where a painting hangs: an actor whose inventory holds it. Only one of its tokens is ever valid.
class PopupGallerySlot final : public virtual Trackable {
public:
    PopupGallerySlot(Actors::ActorEntity& display, const Ref<ActorDefinition>& mainCharacter);

    /// Invalid while the display is empty.
    ItemId ShownItem() const;
    bool CanGiveTokens() const { return ShownItem().IsValid(); }

    /// The player comes first: using the display calls off the viewer's turn, and nobody gets another meanwhile.
    bool IsInUseByPlayer() const { return isInUseByPlayer; }

    std::shared_ptr<GallerySlotAccessToken> TakeToken();

private:
    bool IsPlayer(const IActor* actor) const { return actor && actor->Id() == playerCharacter; }
    void OnConversationStart(IActor* other);
    void OnConversationStop(IActor* other);

    Handle<IActor> displaySlot;
    Handle<IInteractable> interactable;
    ActorId playerCharacter;
    std::shared_ptr<GallerySlotAccessToken> activeToken;
    bool isInUseByPlayer = false;
};

} // namespace Marovane::Galleries
