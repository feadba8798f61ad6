#pragma once

#include "game/painting/cache/ICacheLayer.h"
#include "game/painting/materials/TieredPaintMaterial.h"

#include <map>

namespace Marovane::Painting {

/// The materials of the registered paintings, shared by the cache's front and all its layers.
class MaterialFactory {
public:
    /// Answers the item's one material. Throws std::logic_error for an item that is already registered.
    PaintMaterialPtr Register(ItemId item, std::shared_ptr<const IPaintMaterialFactory> factory);

    /// A blank material of the tier's size, which nobody sees until SetAvailable.
    /// Throws std::logic_error for an item that is not registered.
    PaintMaterialPtr Create(CacheKey key) const;

    /// Null unless the tier is loaded.
    PaintMaterialPtr TryGet(CacheKey key) const;
    std::optional<TextureSettings> TryGetSettings(CacheKey key, TextureId textureId) const;

    /// Both ignore an item that is not registered.
    void SetAvailable(CacheKey key, PaintMaterialPtr material);
    void Release(CacheKey key);

    /// Destroys every loaded tier and forgets every item.
    void Clear();

private:
    TieredPaintMaterial* Find(ItemId item) const;

    std::map<ItemId, std::shared_ptr<TieredPaintMaterial>> materialInstances;
};

} // namespace Marovane::Painting
