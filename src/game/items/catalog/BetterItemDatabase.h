#pragma once

#include "game/contracts/saving/IMarshalable.h"
#include "game/core/collections/Iterator.h"
#include "game/items/catalog/ItemDataStores.h"

namespace Marovane::Items {

/// The records of every item: the authored ones, then those made in play. Its part of a save is their
/// properties, in blocks, and the paintings' streams, in the raw record (docs/formats.md).
class BetterItemDatabase final : public IMarshalable, private IIterable<ItemId> {
public:
    BetterItemDatabase(std::span<const Ref<ItemEntryBase>> entries, std::uint32_t generatedItemStartIndex);
    BetterItemDatabase(const BetterItemDatabase&) = delete;
    BetterItemDatabase& operator=(const BetterItemDatabase&) = delete;
    /// Destroys the materials of all paintings.
    ~BetterItemDatabase() override;

    /// Null for an unknown id. Valid until the next item is generated.
    const ItemData* Find(ItemId itemId) const;
    /// As Find, but throws std::out_of_range.
    const ItemData& GetRecord(ItemId itemId) const;

    ItemData GenerateItem(ItemId templateId) { return generatedStore.GenerateItem(templateId); }

    Iterator<ItemId> IterateCatalog() const { return {static_cast<const IIterable<ItemId>&>(*this)}; }
    std::vector<ItemData> EnumerateCatalog(ItemType type) const;

    void Marshal(IDataObjectMarshaller& marshal) override;
    void MarshalRaw(ByteWriter& writer) override;
    void MarshalRaw(ByteReader& reader) override;

private:
    int Count() const override;
    ItemId Get(int index) const override;

    ItemDataGenerator generator;
    FixedItemDataStore fixedStore;
    GeneratedItemDataStore generatedStore;
};

class ItemDatabaseConfig : public Asset {
public:
    virtual std::unique_ptr<BetterItemDatabase> Create() const = 0;
};

class StandardItemDatabaseConfig final : public ItemDatabaseConfig {
public:
    std::uint32_t generatedItemStartIndex = 10000;
    std::vector<Ref<ItemEntryBase>> items;

    static void Describe(TypeBuilder<StandardItemDatabaseConfig>& type);

    std::unique_ptr<BetterItemDatabase> Create() const override;
};

} // namespace Marovane::Items
