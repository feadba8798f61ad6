/*
 * Keeps up to two loaded versions of one painting, full and low, and sends reads, writes and the
 * workspace to the best one present, or else to a proxy that shows the bare shared material. Tiers
 * change in Replace alone, which then refreshes the one material instance that renderers hold.
 */
#include "game/painting/materials/TieredPaintMaterial.h"

#include "engine/base/Log.h"
#include "game/painting/materials/PaintMatUtil.h"
#include "game/painting/materials/UnpaintablePaintMaterial.h"

namespace Marovane::Painting {

// The first initializer moves from the parameter, so the later ones read the member, which has to
// stay declared ahead of them.
TieredPaintMaterial::TieredPaintMaterial(std::shared_ptr<const IPaintMaterialFactory> materialFactory)
    : factory(std::move(materialFactory)),
      materialInstance(factory->SharedMaterial()->Clone()),
      proxyMaterial(std::make_shared<UnpaintablePaintMaterial>(factory->SharedMaterial())) {
    materialInstance->SetName(factory->SharedMaterial()->Name() + "_Tiered");
}

void TieredPaintMaterial::StartEdit() {
    if (fullMaterial)
        fullMaterial->StartEdit();
    if (lowMaterial)
        lowMaterial->StartEdit();
}

void TieredPaintMaterial::StopEdit() {
    if (fullMaterial)
        fullMaterial->StopEdit();
    if (lowMaterial)
        lowMaterial->StopEdit();
    if (fullMaterial && lowMaterial)
        PaintMatUtil::Blit(*fullMaterial, *lowMaterial);
}

void TieredPaintMaterial::Destroy() {
    SetUnavailable(CacheTier::Full);
    SetUnavailable(CacheTier::Low);
}

PaintMaterialPtr TieredPaintMaterial::TryGetForTier(CacheTier tier) const {
    if (tier == CacheTier::Full)
        return fullMaterial;
    return tier == CacheTier::Low ? lowMaterial : nullptr;
}

void TieredPaintMaterial::SetAvailable(CacheTier tier, PaintMaterialPtr material) {
    Log::Info("SetAvailable {}", tier);
    Replace(tier, std::move(material));
}

void TieredPaintMaterial::SetUnavailable(CacheTier tier) {
    // Held across Replace, so that Current and the shown properties have moved to another tier
    // before this one is destroyed.
    const PaintMaterialPtr material = TryGetForTier(tier);
    Replace(tier, nullptr);
    if (material)
        material->Destroy();
}

IPaintMaterial& TieredPaintMaterial::Current() const {
    if (fullMaterial)
        return *fullMaterial;
    return lowMaterial ? *lowMaterial : *proxyMaterial;
}

void TieredPaintMaterial::Replace(CacheTier tier, PaintMaterialPtr material) {
    if (tier == CacheTier::Full)
        fullMaterial = std::move(material);
    else if (tier == CacheTier::Low)
        lowMaterial = std::move(material);

    // Needed for either tier. With full present, a new low changes nothing, as Current still picks
    // full; with both gone, the shared material's properties come back.
    materialInstance->CopyPropertiesFrom(*Current().MaterialInstance());
}

} // namespace Marovane::Painting
