/*
 * Fills the place of a paint material where there is nothing to paint on: edits do nothing, and
 * callers must expect null for every texture.
 */
#pragma once

#include "engine/graphics/Material.h"
#include "game/contracts/painting/IPaintMaterial.h"

namespace Marovane::Painting {

/// Shows a shared material, and has no textures of its own.
class UnpaintablePaintMaterial final : public IPaintMaterial {
public:
    explicit UnpaintablePaintMaterial(Ref<Material> sharedMaterial)
        : sharedMaterial(std::move(sharedMaterial)) {}

    bool IsPaintable() const override { return false; }
    // The shared material itself, not a clone; TieredPaintMaterial copies its properties into an
    // instance of its own.
    Ref<Material> MaterialInstance() const override { return sharedMaterial; }
    Ref<Texture> GetRead(TextureId) const override { return nullptr; }
    std::shared_ptr<RenderTexture> GetWrite(TextureId) override { return nullptr; }
    bool IsModified() const override { return false; }
    void StartEdit() override {}
    void StopEdit() override {}
    // Leaves the shared material alone, as others may be showing it.
    void Destroy() override {}
    PaintMaterialPtr Clone() const override {
        return std::make_shared<UnpaintablePaintMaterial>(sharedMaterial);
    }

private:
    Ref<Material> sharedMaterial;
};

} // namespace Marovane::Painting
