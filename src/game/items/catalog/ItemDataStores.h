#pragma once

#include "game/contracts/items/ItemEntryBase.h"
#include "game/contracts/saving/IDataObjectMarshaller.h"

#include <span>
#include <unordered_map>

namespace Marovane::Items {

/// Records by id, in the order they were first added.
class ItemDataStore {
public:
    std::span<const ItemData> Records() const { return records; }
    /// Null when it has none. Valid until the next record is added.
    const ItemData* Find(ItemId itemId) const;

    /// Destroys the materials of its paintings.
    void Dispose();

protected:
    /// Replaces a record of the same id, in its place.
    void Put(ItemData record);

private:
    std::vector<ItemData> records;
    std::unordered_map<ItemId, std::size_t> indices;
};

/// Makes records from the authored entries.
class ItemDataGenerator {
public:
    /// Throws std::invalid_argument when two entries have one id.
    explicit ItemDataGenerator(std::span<const Ref<ItemEntryBase>> entries);

    bool HasTemplate(ItemId templateId) const { return templates.contains(templateId); }

    /// The entry's own item, with its defaults.
    static ItemData GenerateAuthored(const ItemEntryBase& entry);
    /// With the defaults of the entry that the template names. Throws std::out_of_range for an unknown one.
    ItemData Generate(ItemId templateId, ItemId itemId) const;

private:
    std::unordered_map<ItemId, Ref<ItemEntryBase>> templates;
};

/// One record for each authored entry. A save holds only what the player can change about its paintings.
class FixedItemDataStore final : public ItemDataStore {
public:
    explicit FixedItemDataStore(std::span<const Ref<ItemEntryBase>> entries);

    void Marshal(IDataObjectMarshaller& marshal);
};

/// The items made in play. A save holds enough to make each again from its template.
class GeneratedItemDataStore final : public ItemDataStore {
public:
    /// The generator and the fixed store must outlive it. The first id is the one after the start index.
    GeneratedItemDataStore(const ItemDataGenerator& generator, const ItemDataStore& fixedStore,
                           std::uint32_t startItemGenIndex)
        : generator(generator), fixedStore(fixedStore), itemGenIndex(startItemGenIndex) {}

    /// Under the next id that neither store holds.
    ItemData GenerateItem(ItemId templateId);
    ItemData GenerateItem(ItemId itemId, ItemId templateId);

    /// Reading skips, with a warning, an item whose template is gone.
    void Marshal(IDataObjectMarshaller& marshal);

private:
    void Write(IDataObjectMarshaller& marshal) const;
    void Read(IDataObjectMarshaller& marshal);

    const ItemDataGenerator& generator;
    const ItemDataStore& fixedStore;
    std::uint32_t itemGenIndex;
};

} // namespace Marovane::Items
