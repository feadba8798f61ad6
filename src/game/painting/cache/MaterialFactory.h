#pragma once

#include "game/painting/cache/ICacheLayer.h"
#include "game/painting/materials/TieredPaintMaterial.h"

#include <functional>
#include <map>
#include <set>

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

    /// Of a painting that nothing in the world shows, such as one in the bag. A painting in the world is drawn
    /// as the camera turns to it, with no request to warn of it, so its maps stay on the device.
    void SetKeptOutOfSight(ItemId item, bool isKept);
    bool IsKeptOutOfSight(ItemId item) const { return keptOutOfSight.contains(item); }

    /// Frees the device's copy of each loaded output map of a painting kept out of sight that nothing has drawn
    /// with for `idleSeconds` and that can be made again from its cache file's picture; it comes back, the same
    /// to the byte, when next shown. A painting kept in the bag then costs its compressed pictures, not its maps.
    void LetIdleMapsGo(float idleSeconds) const;

    /// Has the maps of the item that have left the device made again on workers, as soon as it is asked for, so
    /// that a screen that shows many at once waits for their slowest rather than for all of them in turn.
    void BringMapsBack(ItemId item) const;

private:
    TieredPaintMaterial* Find(ItemId item) const;
    static void ForEachMap(const TieredPaintMaterial& material,
                           const std::function<void(const Texture&)>& act);

    std::map<ItemId, std::shared_ptr<TieredPaintMaterial>> materialInstances;
    std::set<ItemId> keptOutOfSight;
};

} // namespace Marovane::Painting
