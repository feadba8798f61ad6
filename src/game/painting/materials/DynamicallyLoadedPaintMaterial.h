#pragma once

#include "game/contracts/painting/IPaintMaterialFactory.h"

namespace Marovane::Painting {

enum class DynamicLoadState { NotLoaded, ThumbnailLoaded, FullyLoaded };

/// A material for an owner that loads a painting by itself rather than through the cache: it fills the
/// thumbnail and then the paintable material, and says how far it has got.
class DynamicallyLoadedPaintMaterial final : public IPaintMaterial {
public:
    explicit DynamicallyLoadedPaintMaterial(std::shared_ptr<const IPaintMaterialFactory> factory);

    bool IsPaintable() const override { return IsFullyLoaded() && paintableMaterial->IsPaintable(); }
    Ref<Material> MaterialInstance() const override { return materialInstance; }
    Ref<Texture> GetRead(TextureId id) const override;
    std::shared_ptr<RenderTexture> GetWrite(TextureId id) override;
    bool IsModified() const override { return IsFullyLoaded() && paintableMaterial->IsModified(); }
    void StartEdit() override;
    void StopEdit() override;

    /// Does nothing: it is shared, and only its owner may end it, with DestroyInternal.
    void Destroy() override {}
    PaintMaterialPtr Clone() const override { return factory->CreatePaintMaterial(); }
    StrokeWorkspace* Workspace() override { return paintableMaterial->Workspace(); }

    void InitializeThumbnail() { thumbnailMaterial = factory->CreateThumbnailMaterial(); }

    /// Once fully loaded it gives up the thumbnail.
    void SetLoadState(DynamicLoadState state);
    void DestroyInternal();

    const PaintMaterialPtr& GetThumbnailMaterial() const { return thumbnailMaterial; }
    const PaintMaterialPtr& GetPaintableMaterial() const { return paintableMaterial; }

private:
    bool IsFullyLoaded() const { return loadState == DynamicLoadState::FullyLoaded; }
    const IPaintMaterial* Shown() const;
    void DestroyThumbnail();

    std::shared_ptr<const IPaintMaterialFactory> factory;
    PaintMaterialPtr paintableMaterial;
    PaintMaterialPtr thumbnailMaterial;
    std::shared_ptr<Material> materialInstance;
    DynamicLoadState loadState = DynamicLoadState::NotLoaded;
};

} // namespace Marovane::Painting
