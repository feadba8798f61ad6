/*
 * Runs two separate strands. Enabling and disabling take and give back the cached material, while
 * the Activator, with which OnCreate registers the object, asks whether that material is ready and
 * calls Activate to show the renderer with it. Until then the renderer stays off.
 */
#include "game/world/props/PaintingAlias.h"

#include "engine/graphics/Renderer.h"
#include "game/activation/Activator.h"
#include "game/contracts/activation/ActivationOrderId.h"
#include "game/contracts/items/IItemDatabase.h"
#include "game/contracts/painting/IPaintMaterial.h"
#include "game/core/injection/Inject.h"
#include "game/painting/PaintMaterialCache.h"

namespace Marovane::World {

using Painting::PaintMaterialCache;

void PaintingAlias::AdditionalParams::Describe(TypeBuilder<AdditionalParams>& type) {
    type.Field("param", &AdditionalParams::param);
    type.Field("value", &AdditionalParams::value);
}

void PaintingAlias::Describe(TypeBuilder<PaintingAlias>& type) {
    type.Field("painting", &PaintingAlias::painting);
    type.Field("materialQuality", &PaintingAlias::materialQuality);
    type.Field("forceFullCacheTierStandalone", &PaintingAlias::forceFullCacheTierStandalone);
    type.Field("materialIndex", &PaintingAlias::materialIndex);
    type.Field("additionalParameters", &PaintingAlias::additionalParameters);
}

void PaintingAlias::OnCreate() {
    renderer = Owner().GetComponent<Renderer>();
    if (renderer)
        renderer->SetEnabled(false);
    Activation::Activator::Register(*this, *this, ActivationOrderIdConsts::OrderMisc);
}

void PaintingAlias::OnDestroy() {
    Activation::Activator::Deregister(*this);
}

void PaintingAlias::OnEnable() {
    if (painting && PaintMaterialCache::RequestMaterial(Item(), Tier()).IsValid())
        isRequested = true;
}

// Gives back only what OnEnable was granted, and only once. Item and Tier are worked out anew
// here, so painting and the quality fields must not change while a request is held.
void PaintingAlias::OnDisable() {
    if (std::exchange(isRequested, false))
        PaintMaterialCache::ReleaseMaterial(Item(), Tier());
}

bool PaintingAlias::IsEligibleForActivation() {
    return painting && PaintMaterialCache::IsMaterialReady(Item()).ValueOrDefault();
}

void PaintingAlias::Activate() {
    if (!renderer)
        return;
    renderer->SetEnabled(true);

    const auto data = Inject::Get<IItemDatabase>()->TryGetPaintingData(Item());
    // Without a stored material the slot keeps what it already has.
    if (data && data->Material())
        renderer->SetSharedMaterial(data->Material()->MaterialInstance(), materialIndex);

    if (additionalParameters.empty())
        return;
    // The floats go to this renderer's slot rather than into the material, which others may share.
    PropertyBlock& block = renderer->SlotProperties(materialIndex);
    for (const AdditionalParams& parameter : additionalParameters)
        block.SetFloat(parameter.param, parameter.value);
}

// Hides the renderer only; the material stays requested until OnDisable.
void PaintingAlias::Deactivate() {
    if (renderer)
        renderer->SetEnabled(false);
}

} // namespace Marovane::World
