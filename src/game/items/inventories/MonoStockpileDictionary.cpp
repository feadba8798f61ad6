/*
 * Builds the shops' stockpiles from their configurations, hands them out by id and passes saving
 * on to each. Stock levels come from the configuration; Stockpile::Marshal stores only the
 * acquired counts. OnCreate fills the list once and then registers it, after which GetStockpile
 * can hand out references into it.
 */
#include "game/items/inventories/MonoStockpileDictionary.h"

#include "engine/base/Log.h"
#include "game/contracts/saving/MarshalField.h"

namespace Marovane::Items {

void StockpileConfiguration::OldInventory::Describe(TypeBuilder<OldInventory>& type) {
    type.Field("actor", &OldInventory::actor);
    type.Field("subInventory", &OldInventory::subInventory);
    type.Field("items", &OldInventory::items);
}

void StockpileConfiguration::Describe(TypeBuilder<StockpileConfiguration>& type) {
    type.Field("stockpile", &StockpileConfiguration::stockpile).Required();
    type.Field("stockpileContent", &StockpileConfiguration::stockpileContent);
    type.Field("oldInventoryStockpile", &StockpileConfiguration::oldInventoryStockpile);
}

// Without an actor for the old inventory, the stockpile has no former inventory to consult when an
// old save is loaded.
Stockpile StockpileConfiguration::Create() const {
    std::vector<ItemStack> stock;
    for (const AuthoredStack& entry : stockpileContent)
        stock.push_back(entry.Stack());

    const auto& [actor, subInventory, items] = oldInventoryStockpile;
    if (!actor)
        return Stockpile(stock);

    Stockpile::FormerInventory former{actor->Id(), subInventory ? subInventory->Id() : SubInventoryId(), {}};
    for (const AuthoredStack& entry : items) {
        // The counts here are what the old shop started with, from which Stockpile works out how
        // much was bought. There can be only one starting count for an item, so a second is
        // refused.
        if (!former.inventoryStock.emplace(entry.Stack().reference, entry.count).second)
            throw std::invalid_argument(fmt::format("The old inventory of '{}' lists an item twice", Name()));
    }
    return Stockpile(stock, std::move(former));
}

void StockpileActorCollection::Describe(TypeBuilder<StockpileActorCollection>& type) {
    type.Field("stockpiles", &StockpileActorCollection::stockpiles);
}

void MonoStockpileDictionary::Describe(TypeBuilder<MonoStockpileDictionary>& type) {
    type.Field("stockpileActorCollection", &MonoStockpileDictionary::stockpileActorCollection);
}

// An unknown id yields the shared NullStockpile, so callers need no null check.
IStockpile& MonoStockpileDictionary::GetStockpile(StockpileId id) {
    for (auto& [stockpileId, stockpile] : stockpiles) {
        if (stockpileId == id)
            return stockpile;
    }
    return NullStockpile::Constant();
}

void MonoStockpileDictionary::OnCreate() {
    // With no collection nothing is registered, and every id leads to the NullStockpile.
    if (!stockpileActorCollection)
        return;

    for (const Ref<StockpileConfiguration>& configuration : stockpileActorCollection->stockpiles) {
        // Comparing addresses tells whether the id is taken, which relies on Constant returning
        // the same object each time.
        if (&GetStockpile(configuration->Id()) != &NullStockpile::Constant())
            throw std::invalid_argument(fmt::format("Two stockpiles have the id {}", configuration->Id()));
        stockpiles.emplace_back(configuration->Id(), configuration->Create());
    }

    registration.Register({MarshalUtil::TypeSystems, MarshalUtil::IdStockpiles}, *this);
}

void MonoStockpileDictionary::Marshal(IDataObjectMarshaller& marshal) {
    Log::Info("Stockpile Marshal");
    for (auto& [id, stockpile] : stockpiles) {
        // Each stockpile has a block under its own id, which is why OnCreate refuses duplicates.
        EnterBlockBracketed(marshal, id.id);
        stockpile.Marshal(marshal);
        marshal.ExitBlock();
    }
}

} // namespace Marovane::Items
