/*
 * Copies item and painting templates into the scene and keeps a painting's claim on the paint
 * cache matched to its enabled state and tier. Every request needs a release of the same tier.
 */
#include "game/items/world/ItemInstance.h"

#include "engine/scene/Template.h"
#include "game/painting/PaintMaterialCache.h"

namespace Marovane::Items {

using Painting::PaintMaterialCache;

ItemInstance& ItemInstance::SpawnCopy(ItemId itemId, const PlainItemData& itemData) const {
    ItemInstance& copy = Instantiate(*this);
    copy.Initialize(itemId, itemData);
    return copy;
}

PaintingInstance& PaintingInstance::SpawnCopy(ItemId itemId, const PaintingData& data) const {
    PaintingInstance& copy = Instantiate(*this);
    copy.Initialize(itemId, data);
    return copy;
}

void PaintingInstance::SetCacheTier(CacheTier newTier) {
    // The tier is stored even while the component is disabled; OnEnable then requests it. No
    // release is due in that case, since OnDisable has already made it.
    const CacheTier oldTier = std::exchange(tier, newTier);
    if (!IsActiveAndEnabled())
        return;

    // The request comes first, so that a tier which stays is not unloaded in between.
    if (tier != CacheTier::None)
        PaintMaterialCache::RequestMaterial(Id(), tier);
    if (oldTier != CacheTier::None)
        PaintMaterialCache::ReleaseMaterial(Id(), oldTier);
}

void PaintingInstance::OnEnable() {
    if (tier != CacheTier::None)
        PaintMaterialCache::RequestMaterial(Id(), tier);
}

void PaintingInstance::OnDisable() {
    if (tier != CacheTier::None)
        PaintMaterialCache::ReleaseMaterial(Id(), tier);
}

} // namespace Marovane::Items
