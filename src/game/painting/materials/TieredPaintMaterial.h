#pragma once

#include "game/contracts/painting/CacheTier.h"
#include "game/contracts/painting/IPaintMaterialFactory.h"

namespace Marovane::Painting {

/// The material that the paint cache hands out. It shows the best tier that is loaded, or the bare canvas.
/// Its MaterialInstance stays the same object as tiers come and go, so renderers need not be told.
class TieredPaintMaterial final : public IPaintMaterial {
public:
    explicit TieredPaintMaterial(std::shared_ptr<const IPaintMaterialFactory> factory);

    bool IsPaintable() const override { return fullMaterial && fullMaterial->IsPaintable(); }
    Ref<Material> MaterialInstance() const override { return materialInstance; }
    Ref<Texture> GetRead(TextureId id) const override { return Current().GetRead(id); }
    std::shared_ptr<RenderTexture> GetWrite(TextureId id) override { return Current().GetWrite(id); }
    bool IsModified() const override { return fullMaterial && fullMaterial->IsModified(); }
    void StartEdit() override;

    /// Also brings the thumbnail up to date.
    void StopEdit() override;
    void Destroy() override;

    /// A blank canvas of the same kind, not a copy of the picture.
    PaintMaterialPtr Clone() const override { return factory->CreatePaintMaterial(); }
    StrokeWorkspace* Workspace() override { return Current().Workspace(); }

    const IPaintMaterialFactory& Factory() const { return *factory; }

    /// Null while the tier is not loaded.
    PaintMaterialPtr TryGetForTier(CacheTier tier) const;

    /// Both are harmless when repeated. The second destroys the tier's material.
    void SetAvailable(CacheTier tier, PaintMaterialPtr material);
    void SetUnavailable(CacheTier tier);

private:
    IPaintMaterial& Current() const;
    void Replace(CacheTier tier, PaintMaterialPtr material);

    std::shared_ptr<const IPaintMaterialFactory> factory;
    std::shared_ptr<Material> materialInstance;
    PaintMaterialPtr proxyMaterial;
    PaintMaterialPtr fullMaterial;
    PaintMaterialPtr lowMaterial;
};

} // namespace Marovane::Painting
