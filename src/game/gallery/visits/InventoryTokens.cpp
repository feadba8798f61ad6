/*
 * Lends out turns before the paintings in an actor's inventory and works out which of them are
 * still free. ActorInventoryTokenAccessor compares the inventory with the tokens it has handed out
 * and remembers the revision at which each item was last lent. ActorInventoryTokenAccess narrows
 * this to one token for each painting, and GalleryTokenTracker draws at random across several
 * displays. Nothing is reserved in the inventory itself, so a lent painting can still disappear,
 * which makes its token invalid.
 */
#include "game/gallery/visits/InventoryTokens.h"

#include "engine/base/Random.h"
#include "game/contracts/gallery/IArtEvaluator.h"
#include "game/contracts/items/IItemDatabase.h"
#include "game/core/injection/Inject.h"
#include "game/gallery/visits/ActorCyclers.h"
#include "game/items/actors/ActorInventory.h"

namespace Marovane::Galleries {

namespace {

namespace ActorInventory = Items::ActorInventory;

/// Only a place to walk to.
class DefaultInteractable final : public IInteractable {
public:
    explicit DefaultInteractable(Handle<IActor> actor) : actor(std::move(actor)) {}

    bool IsInteractable() const override { return IsPresent(actor.Get()); }
    bool IsStatic() const override { return true; }
    // Without the actor the point is the caller's own position, so the distance is 0 and the
    // viewer counts as close enough, while IsInteractable says no.
    Vec3 CalculateInteractionPoint(Vec3 from) const override { return actor ? actor->Position() : from; }
    bool IsCloseEnoughToInteract(Vec3 from) const override {
        return glm::distance(from, CalculateInteractionPoint(from)) < 1.0f;
    }

    std::shared_ptr<IProximityHint> BeginProximityHint() override {
        return std::make_shared<NullProximityHint>();
    }
    void ShowHint(HintMode) override {}
    void HideHint() override {}
    void BeepHint() override {}
    void OnInteract(IActor&) override {}
    void OnWantIntercat() override {}

private:
    Handle<IActor> actor;
};

// An item without painting data has revision 0, so once lent it does not count as new again while
// that remains so.
int RevisionOf(ItemId item) {
    const std::optional<PaintingData> painting = Inject::Get<IItemDatabase>()->TryGetPaintingData(item);
    return painting ? painting->Revision() : 0;
}

} // namespace

class ActorInventoryTokenAccessor::Token final : public IGallerySlotAccessToken {
public:
    Token(const Handle<IActor>& actor, Handle<IInteractable> interactable, ItemId item)
        : actor(actor), interactable(std::move(interactable)), fallback(actor), item(item) {}

    bool IsValid() const override {
        // Looks for any copy of the item, not for a particular one: with 3 copies lent and 1
        // removed, the 3 tokens stay valid.
        return !isReturned && actor && ActorInventory::CountItems(*actor, item) > 0;
    }
    IActor* Actor() const override { return actor.Get(); }
    // Falls back to the display's actor if no interactable was given or it no longer exists. The
    // fallback is part of the token, so the pointer must not be used after the token is gone.
    IInteractable* Interactable() const override { return interactable ? interactable.Get() : &fallback; }
    ItemId Item() const override { return item; }
    void ReturnToken() override { isReturned = true; }
    bool IsReturned() const { return isReturned; }

private:
    Handle<IActor> actor;
    Handle<IInteractable> interactable;
    mutable DefaultInteractable fallback;
    ItemId item;
    bool isReturned = false;
};

ActorInventoryTokenAccessor::ActorInventoryTokenAccessor(IActor& actor, IInteractable* interactable)
    : actor(&actor), interactable(interactable) {}

std::vector<ItemStack> ActorInventoryTokenAccessor::ListFreeTokens() const {
    std::vector<ItemStack> stacks =
        actor ? ActorInventory::IterateItems(*actor).ToArray() : std::vector<ItemStack>();
    // Of 3 copies with 1 lent, 2 remain. A stack whose copies are all lent drops to 0 and is
    // removed below.
    for (ItemStack& stack : stacks)
        stack.count -= CountActive(stack.reference);

    std::erase_if(stacks, [](ItemStack stack) { return stack.count < 1; });
    return stacks;
}

std::vector<ItemStack> ActorInventoryTokenAccessor::ListNewTokens() const {
    std::vector<ItemStack> stacks = ListFreeTokens();
    std::erase_if(stacks, [this](ItemStack stack) {
        // A painting lent at revision 2 stays out of this list until its revision is no longer 2.
        const auto viewed = lastViewed.find(stack.reference);
        return viewed != lastViewed.end() && viewed->second == RevisionOf(stack.reference);
    });
    return stacks;
}

int ActorInventoryTokenAccessor::CountActive(ItemId item) const {
    // Returned tokens stay in the list until the next GetToken, so they have to be skipped here. A
    // token whose painting has gone still counts until it is returned.
    const auto isLent = [item](const auto& token) { return token->Item() == item && !token->IsReturned(); };
    return static_cast<int>(std::ranges::count_if(tokens, isLent));
}

int ActorInventoryTokenAccessor::CountPossibleTokens() const {
    return actor ? ActorInventory::IterateItems(*actor).Count() : 0;
}

// Does not check that a copy is free; the callers here pick the item from one of the lists first.
SlotTokenPtr ActorInventoryTokenAccessor::GetToken(ItemId item) {
    std::erase_if(tokens, [](const auto& token) { return token->IsReturned(); });
    // Recorded when the token is lent, not when it is returned, so the painting stops being new at
    // once.
    lastViewed[item] = RevisionOf(item);
    return tokens.emplace_back(std::make_shared<Token>(actor, interactable, item));
}

void ActorInventoryTokenAccessor::ReturnAll() {
    for (const auto& token : tokens)
        token->ReturnToken();
}

SlotTokenPtr ActorInventoryTokenAccess::GetToken() {
    const std::vector<ItemStack> available = Available();
    return available.empty() ? nullptr : accessor.GetToken(available.front().reference);
}

std::vector<ItemStack> ActorInventoryTokenAccess::Available() const {
    std::vector<ItemStack> stacks = accessor.ListFreeTokens();
    // Of 3 copies with 1 lent, the accessor still lists 2 as free; here the painting is dropped
    // altogether.
    std::erase_if(stacks, [this](ItemStack stack) { return accessor.CountActive(stack.reference) > 0; });
    return stacks;
}

namespace {

// Gives callers an object instead of null, so they have to test IsValid before using the actor or
// the interactable.
class InvalidToken final : public IGallerySlotAccessToken {
public:
    bool IsValid() const override { return false; }
    IActor* Actor() const override { return nullptr; }
    IInteractable* Interactable() const override { return nullptr; }
    ItemId Item() const override { return ItemId::Invalid(); }
    void ReturnToken() override {}
};

} // namespace

SlotTokenPtr GalleryTokenTracker::GetRandomFree() {
    return std::make_shared<InvalidToken>();
}

bool GalleryTokenTracker::IsAnyFree() const {
    return std::ranges::any_of(tokenAccesses,
                               [](const auto& display) { return !display.ListFreeTokens().empty(); });
}

// Unlike IsAnyFree, this stays true while the paintings are all lent out.
bool GalleryTokenTracker::HasAny() const {
    return std::ranges::any_of(tokenAccesses,
                               [](const auto& display) { return display.CountPossibleTokens() > 0; });
}

// Each free copy is one ticket, so a painting with more copies is drawn more often. The listing
// passed in decides whether all free copies take part or only the new ones.
SlotTokenPtr GalleryTokenTracker::Draw(ActorId actor, Listing list) {
    std::vector<std::pair<ActorInventoryTokenAccessor*, ItemStack>> eligible;
    int tickets = 0;
    for (ActorInventoryTokenAccessor& display : tokenAccesses) {
        for (const ItemStack stack : (display.*list)()) {
            if (!Inject::Get<IArtEvaluator>()->IsActorInterestedInEvaluating(actor, stack.reference))
                continue;

            // The pointer leads into tokenAccesses, which must not change before the draw is over.
            eligible.emplace_back(&display, stack);
            tickets += stack.count;
        }
    }

    int drawn = Random::Shared().Range(0, tickets);
    // With stacks of 2 and 1, a draw of 0 or 1 takes the first; a draw of 2 becomes 0 after the
    // subtraction and takes the second. With nothing eligible the loop is skipped and the result
    // is null.
    for (const auto& [display, stack] : eligible) {
        if (drawn < stack.count)
            return display->GetToken(stack.reference);
        drawn -= stack.count;
    }
    return nullptr;
}

} // namespace Marovane::Galleries
