/*
 * Joins the authored and the generated item records into one catalogue, in which the authored ones
 * come first for lookup, listing and indexing. The fixed store is filled on construction, while
 * the generated one grows in play and on loading. Saving has two parts, Marshal for the properties
 * and MarshalRaw for the paint streams. Marshal has to be read first, since the raw read keeps a
 * stream only if its painting is already in the catalogue.
 */
#include "game/items/catalog/BetterItemDatabase.h"

#include "engine/base/Log.h"
#include "engine/scene/data/TypeBuilder.h"
#include "game/contracts/items/PaintingData.h"
#include "game/items/catalog/PaintStreamUpgrader.h"

namespace Marovane::Items {

BetterItemDatabase::BetterItemDatabase(std::span<const Ref<ItemEntryBase>> entries,
                                       std::uint32_t generatedItemStartIndex)
    : generator(entries),
      fixedStore(entries),
      generatedStore(generator, fixedStore, generatedItemStartIndex) {}

BetterItemDatabase::~BetterItemDatabase() {
    fixedStore.Dispose();
    generatedStore.Dispose();
}

const ItemData* BetterItemDatabase::Find(ItemId itemId) const {
    const ItemData* record = fixedStore.Find(itemId);
    return record ? record : generatedStore.Find(itemId);
}

const ItemData& BetterItemDatabase::GetRecord(ItemId itemId) const {
    const ItemData* record = Find(itemId);
    if (!record)
        throw std::out_of_range(std::to_string(itemId.id));
    return *record;
}

int BetterItemDatabase::Count() const {
    return static_cast<int>(fixedStore.Records().size() + generatedStore.Records().size());
}

ItemId BetterItemDatabase::Get(int index) const {
    if (index < 0 || index >= Count())
        throw std::out_of_range("The catalogue has no item at that index");

    const std::span fixed = fixedStore.Records();
    // With 3 fixed records and 2 generated ones, index 2 is the last fixed record, and index 4
    // becomes 4 - 3 = 1, the second generated one.
    return index < std::ssize(fixed) ? fixed[index].itemId
                                     : generatedStore.Records()[index - fixed.size()].itemId;
}

std::vector<ItemData> BetterItemDatabase::EnumerateCatalog(ItemType type) const {
    std::vector<ItemData> matches;
    for (const std::span records : {fixedStore.Records(), generatedStore.Records()}) {
        std::ranges::copy_if(records, std::back_inserter(matches),
                             [type](const ItemData& record) { return record.type == type; });
    }
    return matches;
}

void BetterItemDatabase::Marshal(IDataObjectMarshaller& marshal) {
    marshal.EnterBlock("item-database");
    fixedStore.Marshal(marshal);
    generatedStore.Marshal(marshal);
    marshal.ExitBlock();
}

void BetterItemDatabase::MarshalRaw(ByteWriter& writer) {
    const std::vector<ItemData> paintings = EnumerateCatalog(ItemType::Painting());

    writer.WriteCount(paintings.size());
    for (const ItemData& record : paintings) {
        const PaintingData painting(record);
        const std::span stream = BytesOf(painting.inputStream);

        // Each painting carries its own stream version, which the reader passes to the upgrader.
        // The fields must keep the order in which the reader takes them: version, id, length,
        // bytes.
        writer.Write<std::uint32_t>(PaintStreamVersion::CurrentPaintStreamVersion);
        writer.Write<std::uint32_t>(record.itemId.id);
        writer.WriteCount(stream.size());
        writer.WriteBytes(stream);
    }
}

void BetterItemDatabase::MarshalRaw(ByteReader& reader) {
    for (auto left = reader.Read<std::int32_t>(); left > 0; --left) {
        const auto version = reader.Read<std::uint32_t>();
        const ItemId itemId(reader.Read<std::uint32_t>());
        // The bytes are taken before the record is looked up, so skipping an unknown painting
        // still leaves the reader at the start of the next one.
        const std::span stream = reader.ReadBytes(reader.ReadCount());

        const ItemData* record = Find(itemId);
        if (!record || record->type != ItemType::Painting()) {
            Log::Warning("Skipped the strokes of painting {}: the catalogue no longer has it", itemId);
            continue;
        }

        PaintingData painting(*record);
        // The upgrader gets its own copy of the bytes, not the reader's span.
        painting.inputStream =
            MakePaintStream(PaintStreamUpgrader::Upgrade(version, {stream.begin(), stream.end()}));
        painting.ApplyChanges();
    }
}

void StandardItemDatabaseConfig::Describe(TypeBuilder<StandardItemDatabaseConfig>& type) {
    type.Field("generatedItemStartIndex", &StandardItemDatabaseConfig::generatedItemStartIndex);
    type.Field("items", &StandardItemDatabaseConfig::items);
}

std::unique_ptr<BetterItemDatabase> StandardItemDatabaseConfig::Create() const {
    return std::make_unique<BetterItemDatabase>(items, generatedItemStartIndex);
}

} // namespace Marovane::Items
