/*
 * Builds a set of sub-inventories for each configured actor, with a main inventory that funnels
 * into them, and saves and loads their contents. OnCreate builds the holders, adds the starting
 * items and only then registers for saving. Marshal walks the same holders; the main inventory has
 * no block of its own, since it stores nothing itself. While loading, KnownItemsOnly stands in
 * front of each sub-inventory to sift what the save gives it.
 */
#include "game/items/inventories/MonoInventoryDictionary.h"

#include "engine/base/Log.h"
#include "game/contracts/items/IItemDatabase.h"
#include "game/contracts/saving/MarshalField.h"
#include "game/items/inventories/FunneledInventory.h"
#include "game/items/inventories/Inventory.h"
#include "game/items/inventories/InventoryConfigs.h"

namespace Marovane::Items {
namespace {

/// Saves of version 1 kept the fourth sub-inventory of some actors under the first.
SubInventoryId SavedIdOf(ActorId actor, SubInventoryId subInventory, const IDataObjectMarshaller& marshal) {
    // Must stay in ascending order, because it is searched with binary_search.
    constexpr std::array movedActors{55u, 65u, 66u, 67u, 68u, 71u, 119u, 120u, 121u, 122u, 127u, 131u, 154u};

    // Only reading is redirected: in a version 1 save, actor 65 finds sub-inventory 4 under 1, but
    // the next save writes it under 4.
    const bool wasMoved = marshal.IsRead() && marshal.Version() == 1 && subInventory == SubInventoryId(4) &&
                          std::ranges::binary_search(movedActors, actor.id);
    return wasMoved ? SubInventoryId(1) : subInventory;
}

/// Keeps the items that the catalogue no longer has out of an inventory that is being loaded, and sets aside
/// what the inventory has no room for, such as a brush saved when the backpack held more.
class KnownItemsOnly final : public InventoryDecorator<> {
public:
    KnownItemsOnly(IInventory& inventory, ActorId owner, std::vector<ItemStack>& refused)
        : inventory(inventory), owner(owner), refused(refused) {}

    // Leftovers of known items go to `refused` for a second try, while unknown items are only
    // logged. An invalid stack skips the catalogue and is left to the inventory to judge.
    ItemStack Give(ItemStack stack) override {
        if (!stack.IsValid() || !Inject::Get<IItemDatabase>()->IsUnknown(stack.reference)) {
            const ItemStack rest = inventory.Give(stack);
            if (rest.IsValid() && rest.count > 0)
                refused.push_back(rest);
            return rest;
        }

        Log::Warning("Skipped {} of item {} held by actor {}: the catalogue no longer has it", stack.count,
                     stack.reference, owner);
        return stack;
    }

private:
    IInventory& Inner() const override { return inventory; }

    IInventory& inventory;
    ActorId owner;
    std::vector<ItemStack>& refused;
};

} // namespace

void MonoInventoryDictionary::Describe(TypeBuilder<MonoInventoryDictionary>& type) {
    type.Field("inventoryCollection", &MonoInventoryDictionary::inventoryCollection).Required();
}

// The pointer stays good when `holders` grows, as the inventory lives on the heap. That does not
// hold for the Holder pointer from FindHolder.
IMonitoredInventory* MonoInventoryDictionary::Find(ActorId actorId, SubInventoryId inventoryId) {
    Holder* holder = FindHolder(actorId);
    if (!holder)
        return nullptr;

    const auto found = std::ranges::find(holder->subInventories, inventoryId, &SubInventory::id);
    return found == holder->subInventories.end() ? nullptr : found->inventory.get();
}

IMonitoredInventory* MonoInventoryDictionary::Find(ActorId actorId) {
    Holder* holder = FindHolder(actorId);
    return holder ? holder->main.get() : nullptr;
}

MonoInventoryDictionary::Holder* MonoInventoryDictionary::FindHolder(ActorId actorId) {
    const auto found = std::ranges::find(holders, actorId, &Holder::id);
    return found == holders.end() ? nullptr : &*found;
}

void MonoInventoryDictionary::OnCreate() {
    for (const auto& [actor, own] : inventoryCollection->configs) {
        // The fallback serves actors without an ActorInventoryConfig. One whose
        // ActorInventoryConfig lacks a config gets no inventories, and its starting items then
        // find no target.
        if (const Ref<InventoryConfig>& config = own ? own->config : inventoryCollection->fallback)
            CreateInventories(actor->Id(), *config);
        if (own)
            AddStartingItems(actor->Id(), *own);
    }

    registration.Register({MarshalUtil::TypeSystems, MarshalUtil::IdInventoryDictionary}, *this);
}

void MonoInventoryDictionary::CreateInventories(ActorId actorId, const InventoryConfig& config) {
    if (FindHolder(actorId))
        throw std::invalid_argument(fmt::format("Actor {} is given inventories twice", actorId));

    Holder& holder = holders.emplace_back();
    // Set before the loop, since the duplicate check there finds this holder by its id.
    holder.id = actorId;

    std::vector<FunneledInventory::Part> parts;
    for (const Ref<SubInventoryDefinition>& definition : config.inventories) {
        if (Find(actorId, definition->Id()))
            throw std::invalid_argument(
                fmt::format("Actor {} has sub-inventory {} twice", actorId, definition->Id()));

        auto inventory = std::make_unique<MonitoredInventory>(std::make_unique<Inventory>(*definition));
        // The pointer must be taken before the next line moves the inventory away. It leads to the
        // monitored wrapper, so what the funnel moves is announced by the sub-inventory too. A
        // give straight to a sub-inventory does not reach the main one's listeners.
        parts.push_back({inventory.get(), definition->acceptItemsFromParent});
        holder.subInventories.push_back({definition->Id(), std::move(inventory)});
    }

    // The funnel only borrows its parts. Holder declares `main` after `subInventories`, so the
    // funnel is destroyed first.
    holder.main = std::make_unique<MonitoredInventory>(std::make_unique<FunneledInventory>(std::move(parts)));
}

// Entries whose sub-inventory the actor lacks are passed over, and whatever does not fit is
// dropped without a message.
void MonoInventoryDictionary::AddStartingItems(ActorId actorId, const ActorInventoryConfig& config) {
    for (const ItemStackToAdd& entry : config.startingItems) {
        if (IInventory* target = entry.subInventory ? Find(actorId, entry.subInventory->Id()) : Find(actorId))
            target->Give(entry.Stack());
    }
}

void MonoInventoryDictionary::Marshal(IDataObjectMarshaller& marshal) {
    marshal.EnterBlock("actor-inventories");
    for (const Holder& holder : holders) {
        // One list for each holder, so that an actor's leftovers cannot end up with another actor.
        std::vector<ItemStack> refused;
        EnterBlockBracketed(marshal, holder.id.id);
        for (const SubInventory& subInventory : holder.subInventories) {
            KnownItemsOnly inventory(*subInventory.inventory, holder.id, refused);

            EnterBlockBracketed(marshal, SavedIdOf(holder.id, subInventory.id, marshal).id);
            MarshalValue(marshal, inventory);
            marshal.ExitBlock();
        }
        marshal.ExitBlock();

        // Once every pocket holds what it was saved with, the rest goes where a gift would go: a brush that the
        // backpack cannot hold lands among those to send home, and the painter chooses after the next talk.
        for (const ItemStack stack : refused) {
            // If a pocket that now holds 10 was saved with 12, the 2 left over are offered here to
            // all pockets that accept items from the parent.
            if (const ItemStack lost = holder.main->Give(stack); lost.count > 0)
                Log::Warning("Skipped {} of item {} held by actor {}: none of its pockets has room for it",
                             lost.count, lost.reference, holder.id);
        }
    }
    marshal.ExitBlock();
}

} // namespace Marovane::Items
