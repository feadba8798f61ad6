/*
 * Tracks how much of a fixed stock has been acquired. TryAcquire and TryReturn move the acquired
 * count of a single entry, all or nothing, and Count and Get show only entries with something
 * available. Marshal saves the acquired counts, and for old saves derives them from the shop
 * inventory that came before.
 */
#include "game/items/inventories/Stockpile.h"

#include "game/contracts/items/IInventoryDictionary.h"
#include "game/contracts/saving/MarshalField.h"
#include "game/core/injection/Inject.h"

namespace Marovane::Items {
namespace {

constexpr int LastVersionWithShopInventories = 2;

} // namespace

Stockpile::Stockpile(std::span<const ItemStack> stock, FormerInventory former) : former(std::move(former)) {
    for (const ItemStack stack : stock)
        entries.push_back({stack});
}

int Stockpile::Count() const {
    return static_cast<int>(
        std::ranges::count_if(entries, [](const Entry& entry) { return entry.Available() > 0; }));
}

// The index skips sold-out entries, so it may shift after a purchase. With 0, 4 and 2 available,
// Get(0) answers the 4, Get(1) the 2, and Get(2) throws.
ItemStack Stockpile::Get(int index) const {
    for (const Entry& entry : entries) {
        if (entry.Available() > 0 && index-- == 0)
            return {entry.stock.reference, entry.Available()};
    }
    throw std::out_of_range("The stockpile has no entry at that index");
}

bool Stockpile::TryAcquire(ItemStack itemStack) {
    if (itemStack.count < 1)
        return false;

    for (Entry& entry : entries) {
        if (entry.stock.reference == itemStack.reference && entry.Available() >= itemStack.count) {
            entry.acquired += itemStack.count;
            return true;
        }
    }
    return false;
}

// Returning nothing succeeds, but a negative count is refused, as it would raise `acquired`. No
// more can come back than was acquired.
bool Stockpile::TryReturn(ItemStack itemStack) {
    if (itemStack.count < 1)
        return itemStack.count == 0;

    for (Entry& entry : entries) {
        if (entry.stock.reference == itemStack.reference && entry.acquired >= itemStack.count) {
            entry.acquired -= itemStack.count;
            return true;
        }
    }
    return false;
}

void Stockpile::Marshal(IDataObjectMarshaller& marshal) {
    for (Entry& entry : entries) {
        EnterBlockBracketed(marshal, entry.stock.reference.id);
        marshal.Marshal(entry.acquired);
        marshal.ExitBlock();

        // For saves up to version 2 the former inventory decides, if it knows the item; otherwise
        // the marshalled count stands.
        if (marshal.IsRead() && marshal.Version() <= LastVersionWithShopInventories)
            entry.acquired = AcquiredFromFormerInventory(entry.stock.reference).value_or(entry.acquired);
        entry.acquired = std::max(entry.acquired, 0);
    }
}

// The inventories must already be loaded, as this counts what the shop still holds. If it started
// with 5 and holds 2, 3 were acquired; if it holds 7, the answer is -2, which Marshal raises to 0.
std::optional<int> Stockpile::AcquiredFromFormerInventory(ItemId item) const {
    const auto stocked = former.inventoryStock.find(item);
    if (!former.actorId.IsValid() || stocked == former.inventoryStock.end())
        return std::nullopt;

    const IInventory* inventory =
        Inject::Get<IInventoryDictionary>()->Find(former.actorId, former.subInventoryId);
    if (!inventory)
        return std::nullopt;
    return stocked->second - inventory->GetIterator().Count(item);
}

} // namespace Marovane::Items
