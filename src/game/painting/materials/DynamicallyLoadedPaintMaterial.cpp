/*
 * Forwards reads to the thumbnail or the paintable material, depending on the load state, and
 * writes to the paintable one once it is fully loaded. Users hold one material instance
 * throughout: a change of state copies the properties of the material now shown into it, so a
 * renderer need not swap anything.
 */
#include "game/painting/materials/DynamicallyLoadedPaintMaterial.h"

#include "engine/graphics/Material.h"

namespace Marovane::Painting {

DynamicallyLoadedPaintMaterial::DynamicallyLoadedPaintMaterial(
    std::shared_ptr<const IPaintMaterialFactory> materialFactory)
    : factory(std::move(materialFactory)),
      paintableMaterial(factory->CreatePaintMaterial()),
      materialInstance(paintableMaterial->MaterialInstance()->Clone()) {}

Ref<Texture> DynamicallyLoadedPaintMaterial::GetRead(TextureId id) const {
    const IPaintMaterial* shown = Shown();
    return shown ? shown->GetRead(id) : nullptr;
}

std::shared_ptr<RenderTexture> DynamicallyLoadedPaintMaterial::GetWrite(TextureId id) {
    return IsFullyLoaded() ? paintableMaterial->GetWrite(id) : nullptr;
}

void DynamicallyLoadedPaintMaterial::StartEdit() {
    if (thumbnailMaterial)
        thumbnailMaterial->StartEdit();
    paintableMaterial->StartEdit();
}

void DynamicallyLoadedPaintMaterial::StopEdit() {
    if (thumbnailMaterial)
        thumbnailMaterial->StopEdit();
    paintableMaterial->StopEdit();
}

void DynamicallyLoadedPaintMaterial::SetLoadState(DynamicLoadState state) {
    loadState = state;
    // The copy must precede DestroyThumbnail, so that the instance already refers to the paintable
    // textures when the thumbnail's go. If nothing is shown, the instance keeps its properties.
    if (const IPaintMaterial* shown = Shown())
        materialInstance->CopyPropertiesFrom(*shown->MaterialInstance());
    if (IsFullyLoaded())
        DestroyThumbnail();
}

void DynamicallyLoadedPaintMaterial::DestroyInternal() {
    DestroyThumbnail();
    paintableMaterial->Destroy();
    // Takes the instance off the textures just destroyed, for renderers that still hold it.
    materialInstance->CopyPropertiesFrom(*factory->SharedMaterial());
}

const IPaintMaterial* DynamicallyLoadedPaintMaterial::Shown() const {
    if (IsFullyLoaded())
        return paintableMaterial.get();
    return loadState == DynamicLoadState::ThumbnailLoaded ? thumbnailMaterial.get() : nullptr;
}

void DynamicallyLoadedPaintMaterial::DestroyThumbnail() {
    // The member is emptied first, so a second call finds nothing to destroy.
    if (const PaintMaterialPtr thumbnail = std::exchange(thumbnailMaterial, nullptr))
        thumbnail->Destroy();
}

} // namespace Marovane::Painting
