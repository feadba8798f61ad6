#pragma once

#include "game/painting/drawing/StrokeWorkspace.h"
#include "game/painting/materials/PaintMaterialConfig.h"

#include <map>

namespace Marovane::Painting {

/// A material that can be painted. While it is only on show it holds no working maps.
class PaintMaterial final : public IPaintMaterial {
public:
    /// Throws std::invalid_argument when two textures have one id.
    PaintMaterial(const PaintMaterialConfig& config, bool isThumbnail);

    bool IsPaintable() const override { return true; }
    Ref<Material> MaterialInstance() const override { return materialInstance; }
    Ref<Texture> GetRead(TextureId id) const override;
    std::shared_ptr<RenderTexture> GetWrite(TextureId id) override;
    bool IsModified() const override { return isModified; }
    void StartEdit() override;

    /// Does nothing outside an edit: a thumbnail may arrive in the middle of its painting's.
    void StopEdit() override;
    void Destroy() override;

    /// Throws std::logic_error.
    PaintMaterialPtr Clone() const override;
    StrokeWorkspace* Workspace() override { return workspace.get(); }

    int EditCounter() const { return editCounter; }

private:
    struct IntermittentTextureDefinition {
        TextureId textureId;
        TextureDescription descriptor;
        TextureId copyFrom;
        Color clearColor;
    };

    void Expose(const ExposedMaterialTexture& exposed, const PaintMaterialConfig& config, bool isThumbnail);
    void ReleaseWorkingMaps();

    Ref<Material> sharedMaterial;
    std::shared_ptr<Material> materialInstance;
    std::map<TextureId, Ref<Texture>> readOnlyTextures;
    std::map<TextureId, std::shared_ptr<RenderTexture>> readWriteTextures;
    std::vector<IntermittentTextureDefinition> intermittentTextures;
    std::unique_ptr<StrokeWorkspace> workspace;
    bool isModified = false;
    int editCounter = 0;
};

} // namespace Marovane::Painting
