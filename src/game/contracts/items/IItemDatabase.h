#pragma once

#include "game/contracts/items/ISpawnedItem.h"
#include "game/contracts/items/PaintingData.h"
#include "game/contracts/items/PlainItemData.h"
#include "game/core/collections/Iterator.h"
#include "game/core/injection/Alias.h"

#include <optional>

namespace Marovane {

/// The catalogue of every item and painting, authored or made in play.
/// Asking it anything about an id that it does not hold, 0 included, throws std::out_of_range.
class IItemDatabase {
public:
    virtual ~IItemDatabase() = default;

    /// Whether asking about the id would throw. For ids that come from a save.
    virtual bool IsUnknown(ItemId itemId) = 0;
    virtual bool IsType(ItemId itemId, ItemType itemType) = 0;
    virtual Iterator<ItemId> IterateCatalog() = 0;
    virtual bool FinishedLoadedPaintings() = 0;

    /// The item's properties as they are now. `View` is PlainItemData or PaintingData.
    template<class View>
    View GetData(ItemId itemId) {
        return ViewOf<View>(GetRecord(itemId));
    }

    /// Makes a new item from a template. The view's Reference is the new id.
    template<class View>
    View GenerateItem(ItemId templateId) {
        return ViewOf<View>(GenerateRecord(templateId));
    }

    /// Makes a blank painting from a kind of canvas.
    ItemId GeneratePainting(ItemId templateId) {
        const auto painting = GenerateItem<PaintingData>(templateId);
        painting.ApplyChanges();
        return painting.Reference();
    }

    PlainItemData GetPlainData(ItemId itemId) { return GetData<PlainItemData>(itemId); }
    PaintingData GetPaintingData(ItemId itemId) { return GetData<PaintingData>(itemId); }
    bool IsPainting(ItemId itemId) { return IsType(itemId, ItemType::Painting()); }

    std::optional<PaintingData> TryGetPaintingData(ItemId itemId) {
        return IsPainting(itemId) ? std::optional(GetPaintingData(itemId)) : std::nullopt;
    }

    /// The item's world object, owned by the scene. Null while no catalogue is provided.
    virtual ISpawnedItem* SpawnItemInstance(ItemId itemId) = 0;
    virtual ISpawnedPainting* SpawnPaintingInstance(ItemId itemId) = 0;

    ISpawnedItem* SpawnItem(ItemId itemId, CacheTier cacheTier) {
        return WithTier(SpawnItemInstance(itemId), cacheTier);
    }
    ISpawnedPainting* SpawnPainting(ItemId itemId, CacheTier cacheTier) {
        return WithTier(SpawnPaintingInstance(itemId), cacheTier);
    }

protected:
    /// A record without a bag gives default views.
    virtual ItemData GetRecord(ItemId itemId) = 0;
    virtual ItemData GenerateRecord(ItemId templateId) = 0;

private:
    template<class View>
    static View ViewOf(const ItemData& record) {
        return record.blackboard ? View(record) : View();
    }

    template<class Spawned>
    static Spawned* WithTier(Spawned* spawned, CacheTier cacheTier) {
        if (spawned)
            spawned->SetCacheTier(cacheTier);
        return spawned;
    }
};

class DefaultItemDatabase : public IItemDatabase {
public:
    bool IsUnknown(ItemId) override { return false; }
    bool IsType(ItemId, ItemType) override { return false; }
    Iterator<ItemId> IterateCatalog() override { return {}; }
    bool FinishedLoadedPaintings() override { return false; }
    ISpawnedItem* SpawnItemInstance(ItemId) override { return nullptr; }
    ISpawnedPainting* SpawnPaintingInstance(ItemId) override { return nullptr; }

protected:
    ItemData GetRecord(ItemId) override { return {}; }
    ItemData GenerateRecord(ItemId) override { return {}; }
};

using ItemDatabaseAlias = ForwardingAlias<IItemDatabase, DefaultItemDatabase>;

} // namespace Marovane
