#pragma once

#include "game/contracts/actors/IActor.h"
#include "game/contracts/gallery/GalleryTokens.h"
#include "game/contracts/interaction/IInteractable.h"
#include "game/contracts/items/ItemStack.h"

#include <map>

namespace Marovane::Galleries {

// Turns before paintings for a gallery whose displays each hold several, and whose visitors choose for
// themselves. The galleries of the town offer their slots instead.

using SlotTokenPtr = std::shared_ptr<IGallerySlotAccessToken>;

/// Lends a token for each copy of each painting that one display holds. A token is valid until it is
/// returned or the painting has gone, and counts as lent until it is returned.
class ActorInventoryTokenAccessor {
public:
    /// Without an interactable, viewers walk up to the actor itself.
    ActorInventoryTokenAccessor(IActor& actor, IInteractable* interactable);

    /// The copies that are not lent.
    std::vector<ItemStack> ListFreeTokens() const;

    /// Those of them that have not been lent since they last changed.
    std::vector<ItemStack> ListNewTokens() const;

    int CountActive(ItemId item) const;
    int CountPossibleTokens() const;
    SlotTokenPtr GetToken(ItemId item);
    void Return(IGallerySlotAccessToken& token) { token.ReturnToken(); }
    void ReturnAll();

private:
    class Token;

    Handle<IActor> actor;
    Handle<IInteractable> interactable;
    std::vector<std::shared_ptr<Token>> tokens;
    std::map<ItemId, int> lastViewed;
};

/// The same with one token for a painting, however many copies there are.
class ActorInventoryTokenAccess {
public:
    ActorInventoryTokenAccess(IActor& actor, IInteractable* interactable) : accessor(actor, interactable) {}

    bool HasAvailableToken() const { return CountAvailableTokens() > 0; }
    int CountAvailableTokens() const { return static_cast<int>(Available().size()); }
    int CountAvailableTokensForActor() const { return CountAvailableTokens(); }

    /// For the first painting that is not lent, or null.
    SlotTokenPtr GetToken();
    void Return(IGallerySlotAccessToken& token) { accessor.Return(token); }
    void ReturnAll() { accessor.ReturnAll(); }

private:
    std::vector<ItemStack> Available() const;

    ActorInventoryTokenAccessor accessor;
};

/// Draws, among the free copies on several displays, one that a visitor is interested in.
class GalleryTokenTracker {
public:
    explicit GalleryTokenTracker(std::vector<ActorInventoryTokenAccessor> displays)
        : tokenAccesses(std::move(displays)) {}

    bool IsAnyFree() const;
    bool HasAny() const;

    /// A token for nothing: never valid, and returning it does nothing.
    static SlotTokenPtr GetRandomFree();

    // Null when there is none.
    SlotTokenPtr TryGetRandomFreeForActor(ActorId actor) {
        return Draw(actor, &ActorInventoryTokenAccessor::ListFreeTokens);
    }
    SlotTokenPtr TryGetRandomNewForActor(ActorId actor) {
        return Draw(actor, &ActorInventoryTokenAccessor::ListNewTokens);
    }

private:
    using Listing = std::vector<ItemStack> (ActorInventoryTokenAccessor::*)() const;

    SlotTokenPtr Draw(ActorId actor, Listing list);

    std::vector<ActorInventoryTokenAccessor> tokenAccesses;
};

} // namespace Marovane::Galleries
