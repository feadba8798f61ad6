#pragma once

#include "game/contracts/actors/ActorId.h"
#include "game/contracts/items/IStockpile.h"

#include <map>

namespace Marovane::Items {

/// A fixed list of goods, and how many of each the player has bought.
class Stockpile final : public IStockpile, private IInventoryIterable {
public:
    /// The actor's inventory that held these goods in saves up to version 2, and what it began with.
    struct FormerInventory {
        ActorId actorId;
        SubInventoryId subInventoryId;
        std::map<ItemId, int> inventoryStock;
    };

    explicit Stockpile(std::span<const ItemStack> stock, FormerInventory former = {});

    InventoryIterator IterateAvailable() const override { return InventoryIterator(*this); }
    bool TryAcquire(ItemStack itemStack) override;
    bool TryReturn(ItemStack itemStack) override;
    void Marshal(IDataObjectMarshaller& marshal) override;

private:
    struct Entry {
        ItemStack stock;
        int acquired = 0;

        int Available() const { return stock.count > acquired ? stock.count - acquired : 0; }
    };

    /// Both pass over the entries that are sold out.
    int Count() const override;
    ItemStack Get(int index) const override;

    std::optional<int> AcquiredFromFormerInventory(ItemId item) const;

    std::vector<Entry> entries;
    FormerInventory former;
};

} // namespace Marovane::Items
