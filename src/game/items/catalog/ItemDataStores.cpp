/*
 * Keeps item records by id, makes them from authored entries, and carries them to and from a save.
 * The fixed store makes one record for each entry on construction, while the generated store makes
 * them on request. Both share the lookup of their base class and pass paintings through
 * MarshalPainting, where one list of fields serves reading and writing. Loading updates a fixed
 * record where it is, but a generated one is first made again from its template and then given its
 * saved fields.
 */
#include "game/items/catalog/ItemDataStores.h"

#include "engine/base/ByteReader.h"
#include "engine/base/Log.h"
#include "game/contracts/blackboard/HotInitializingBlackboard.h"
#include "game/contracts/items/PaintingData.h"
#include "game/contracts/saving/MarshalField.h"

namespace Marovane::Items {
namespace {

// The blackboard is held by shared pointer, so copies of a record share it. Loading relies on this
// when it changes a painting through the copy that GenerateItem returns.
ItemData BlankRecord(const ItemEntryBase& entry, ItemId itemId) {
    return {itemId, entry.Reference(), entry.Type(), entry.Prefab(),
            std::make_shared<HotInitializingBlackboard>()};
}

// Decides which fields of a painting are saved: an authored one leaves out the two out-of-play and
// discarded flags, and also its name if that is fixed.
enum class Origin { Authored, Generated };

/// What the player can change about a painting. The defaults are what a save that lacks a field gives.
struct SavedPainting {
    std::string name;
    int rotIndex = 0;
    bool isAuthored = false;
    bool isOutOfPlay = false;
    bool isDiscarded = false;
    float timeSpent = 0.0f;
    int revision = 0;

    // Time spent and revision start from the painting even on a read, so a save that lacks them
    // leaves them as they were.
    SavedPainting(const PaintingData& painting, Origin origin, bool isWrite)
        : timeSpent(painting.timeSpent), revision(painting.Revision()) {
        // An authored painting may not get these three back from the save. They start from its
        // current values, since ApplyTo writes them all and would otherwise blank them.
        if (isWrite || origin == Origin::Authored) {
            name = painting.Name().Value();
            isOutOfPlay = painting.IsOutOfPlay();
            isDiscarded = painting.IsDiscarded();
        }
        // On a read these two stay at their defaults, so a save without a rotation turns the
        // painting back to index 0.
        if (isWrite) {
            rotIndex = painting.RotIndex();
            isAuthored = painting.IsAuthored();
        }
    }

    void ApplyTo(PaintingData& painting) const {
        painting.SetName(ConstString(name));
        painting.OverwriteRotIndex(rotIndex);
        painting.SetIsAuthored(isAuthored);
        painting.SetIsOutOfPlay(isOutOfPlay);
        painting.SetIsDiscarded(isDiscarded);
        painting.timeSpent = timeSpent;
        painting.SetRevision(revision);
        painting.ApplyChangesNoEvent();
    }
};

void MarshalPainting(IDataObjectMarshaller& marshal, const ItemData& record, Origin origin) {
    if (record.type != ItemType::Painting())
        return;

    PaintingData painting(record);
    SavedPainting saved(painting, origin, marshal.IsWrite());

    if (origin == Origin::Generated || !painting.IsNameFixed())
        MarshalField(marshal, "name", saved.name);
    MarshalField(marshal, "rot-index", saved.rotIndex);
    MarshalField(marshal, "is-authored", saved.isAuthored);
    if (origin == Origin::Generated) {
        MarshalField(marshal, "is-oop", saved.isOutOfPlay);
        MarshalField(marshal, "is-discared", saved.isDiscarded); // Saves spell it so.
    }
    MarshalField(marshal, "time-spent", saved.timeSpent);
    MarshalField(marshal, "revision", saved.revision);

    if (marshal.IsRead())
        saved.ApplyTo(painting);
}

void MarshalIds(IDataObjectMarshaller& marshal, ItemData& record) {
    MarshalField(marshal, "id", record.itemId);
    MarshalField(marshal, "template", record.templateId);
}

} // namespace

const ItemData* ItemDataStore::Find(ItemId itemId) const {
    const auto found = indices.find(itemId);
    return found == indices.end() ? nullptr : &records[found->second];
}

void ItemDataStore::Dispose() {
    for (const ItemData& record : records) {
        if (record.type == ItemType::Painting())
            PaintingData(record).Dispose();
    }
}

void ItemDataStore::Put(ItemData record) {
    // The size before the push is the index the new record will get: with 2 records stored, a new
    // id maps to 2. Records are not removed one by one, so stored indices stay right.
    const auto [slot, isNew] = indices.emplace(record.itemId, records.size());
    if (isNew)
        records.push_back(std::move(record));
    else
        records[slot->second] = std::move(record);
}

ItemDataGenerator::ItemDataGenerator(std::span<const Ref<ItemEntryBase>> entries) {
    for (const Ref<ItemEntryBase>& entry : entries) {
        // A repeated id leaves the first entry in place, and slot then points to it, which lets
        // the message name both entries.
        const auto [slot, isNew] = templates.emplace(entry->Reference(), entry);
        if (!isNew) {
            throw std::invalid_argument(fmt::format("'{}' and '{}' have the item id {}", slot->second->Name(),
                                                    entry->Name(), slot->first));
        }
    }
}

ItemData ItemDataGenerator::GenerateAuthored(const ItemEntryBase& entry) {
    ItemData record = BlankRecord(entry, entry.Reference());
    entry.FillWithDefaultData(record);
    return record;
}

ItemData ItemDataGenerator::Generate(ItemId templateId, ItemId itemId) const {
    if (!HasTemplate(templateId))
        throw std::out_of_range(std::to_string(templateId.id));

    const ItemEntryBase& entry = *templates.at(templateId);
    ItemData record = BlankRecord(entry, itemId);

    // Two entries can be involved. The one for templateId gives the reference, type and prefab,
    // and the one its TemplateItemId names gives the default data. If that id is invalid or
    // unknown, the record keeps an empty blackboard.
    if (const ItemId defaults = entry.TemplateItemId(); defaults.IsValid() && HasTemplate(defaults))
        templates.at(defaults)->FillWithDefaultData(record);
    return record;
}

FixedItemDataStore::FixedItemDataStore(std::span<const Ref<ItemEntryBase>> entries) {
    for (const Ref<ItemEntryBase>& entry : entries)
        Put(ItemDataGenerator::GenerateAuthored(*entry));
}

void FixedItemDataStore::Marshal(IDataObjectMarshaller& marshal) {
    marshal.EnterBlock("fixed-catalog");
    for (const ItemData& record : Records()) {
        if (record.type != ItemType::Painting())
            continue;

        // The block is keyed by item id, not by position, so reordering the authored entries does
        // not shift saved data to another painting.
        EnterBlock(marshal, record.itemId.id);
        MarshalPainting(marshal, record, Origin::Authored);
        marshal.ExitBlock();
    }
    marshal.ExitBlock();
}

ItemData GeneratedItemDataStore::GenerateItem(ItemId templateId) {
    ItemId itemId;
    // From a start index of 10000 the first id tried is 10001, then 10002 if either store holds
    // that. The counter is not saved; after a load, this search steps over the ids that came back.
    while (!itemId.IsValid() || Find(itemId) || fixedStore.Find(itemId))
        itemId = ItemId(++itemGenIndex);
    return GenerateItem(itemId, templateId);
}

ItemData GeneratedItemDataStore::GenerateItem(ItemId itemId, ItemId templateId) {
    ItemData record = generator.Generate(templateId, itemId);
    // A record already stored under this id is replaced, which also covers loading an item that is
    // present.
    Put(record);
    return record;
}

void GeneratedItemDataStore::Marshal(IDataObjectMarshaller& marshal) {
    marshal.EnterBlock("catalog");
    if (marshal.IsRead())
        Read(marshal);
    else
        Write(marshal);
    marshal.ExitBlock();
}

void GeneratedItemDataStore::Write(IDataObjectMarshaller& marshal) const {
    std::vector<ItemData> sorted(Records().begin(), Records().end());
    // Sorting a copy by id makes the saved order independent of the order in which items were
    // added.
    std::ranges::sort(sorted, {}, &ItemData::itemId);

    const std::size_t count = MarshalCount(marshal, sorted.size());
    for (std::size_t index = 0; index < count; ++index) {
        EnterBlock(marshal, index);
        MarshalIds(marshal, sorted[index]);
        MarshalPainting(marshal, sorted[index], Origin::Generated);
        marshal.ExitBlock();
    }
}

void GeneratedItemDataStore::Read(IDataObjectMarshaller& marshal) {
    // The 0 is only a starting value, as the real count comes from the save.
    const std::size_t count = MarshalCount(marshal, 0);
    for (std::size_t index = 0; index < count; ++index) {
        ItemData saved;
        EnterBlock(marshal, index);
        MarshalIds(marshal, saved);
        // A fresh record has no valid id, so one that is still invalid here was not in the save.
        // That stops the load, unlike a missing template, which costs just the one item.
        if (!saved.itemId.IsValid())
            throw MalformedData(fmt::format("The save counts {} items, but lacks number {}", count, index));

        if (generator.HasTemplate(saved.templateId)) {
            // The item is stored before its fields are read, and the returned copy shares the
            // stored record's blackboard, so the fields reach the store.
            MarshalPainting(marshal, GenerateItem(saved.itemId, saved.templateId), Origin::Generated);
        } else {
            Log::Warning("Skipped item {}: the catalogue no longer has its template {}", saved.itemId,
                         saved.templateId);
        }
        marshal.ExitBlock();
    }
}

} // namespace Marovane::Items
