#pragma once

#include "game/contracts/items/ItemId.h"

#include <memory>

namespace Engine {
class Mesh;
} // namespace Engine

namespace Marovane {

class ISpawnedItem;
class ISpawnedPainting;
class PaintingData;
class PlainItemData;

/// The side of an authored entry that puts its item into the world. The scene owns what it spawns.
class IItemPrefab {
public:
    virtual ~IItemPrefab() = default;

    virtual ISpawnedItem* SpawnItemInstance(ItemId itemId, const PlainItemData& itemData) const = 0;
};

class IPaintingPrefab : public IItemPrefab {
public:
    /// May be null.
    virtual std::shared_ptr<const Mesh> CanvasMesh() const = 0;

    virtual ISpawnedPainting* SpawnPaintingInstance(ItemId itemId, const PaintingData& data) const = 0;
};

} // namespace Marovane
