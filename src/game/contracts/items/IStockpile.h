#pragma once

#include "game/contracts/items/InventoryIterator.h"
#include "game/core/injection/Alias.h"

namespace Marovane {

class IDataObjectMarshaller;

/// The finite stock of one shop page.
class IStockpile {
public:
    virtual ~IStockpile() = default;

    /// The entries that are not sold out, each with the count that is left.
    virtual InventoryIterator IterateAvailable() const = 0;

    /// Each takes effect for the whole stack or not at all.
    virtual bool TryAcquire(ItemStack itemStack) = 0;
    virtual bool TryReturn(ItemStack itemStack) = 0;

    virtual void Marshal(IDataObjectMarshaller& marshal) = 0;
};

class NullStockpile final : public IStockpile {
public:
    static NullStockpile& Constant() {
        static NullStockpile constant;
        return constant;
    }

    InventoryIterator IterateAvailable() const override { return {}; }
    bool TryAcquire(ItemStack) override { return false; }
    bool TryReturn(ItemStack) override { return false; }
    void Marshal(IDataObjectMarshaller&) override {}
};

class IStockpileDictionary {
public:
    virtual ~IStockpileDictionary() = default;

    /// The null stockpile for an unknown id.
    virtual IStockpile& GetStockpile(StockpileId id) = 0;
};

class DefaultStockpileDictionary : public IStockpileDictionary {
public:
    IStockpile& GetStockpile(StockpileId) override { return NullStockpile::Constant(); }
};

using StockpileDictionaryAlias = ForwardingAlias<IStockpileDictionary, DefaultStockpileDictionary>;

} // namespace Marovane
