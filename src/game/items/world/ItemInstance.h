#pragma once

#include "engine/scene/GameObject.h"
#include "game/contracts/items/ISpawnedItem.h"

namespace Marovane {
class PaintingData;
class PlainItemData;
} // namespace Marovane

namespace Marovane::Items {

/// The root component of a plain item's template.
class ItemInstance : public Component, public ISpawnedItem {
public:
    /// Puts a copy of this object into the scene, to show the item.
    ItemInstance& SpawnCopy(ItemId itemId, const PlainItemData& itemData) const;

    virtual void Initialize(ItemId itemId, const PlainItemData& itemData) = 0;

    void SetCacheTier(CacheTier) override {}
    /// The whole object.
    void Destroy() override { Owner().Destroy(); }
};

/// The root component of a painting's template. While it is enabled and has a tier, it holds one reference to
/// that tier in the paint cache. A copy of it starts with none.
class PaintingInstance : public Component, public ISpawnedPainting {
public:
    /// Puts a copy of this object into the scene, to show the painting.
    PaintingInstance& SpawnCopy(ItemId itemId, const PaintingData& data) const;

    virtual void Initialize(ItemId itemId, const PaintingData& data) = 0;

    void SetCacheTier(CacheTier newTier) override;
    /// The whole object.
    void Destroy() override { Owner().Destroy(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    CacheTier tier = CacheTier::None;
};

/// Lets a painting's object change its look to suit where it is shown.
class IItemRendererHint {
public:
    virtual ~IItemRendererHint() = default;

    virtual void Apply(int parentLayer) = 0;
};

} // namespace Marovane::Items
