#pragma once

#include "engine/graphics/Material.h"
#include "game/contracts/painting/IPaintMaterialFactory.h"

#include <string>
#include <vector>

namespace Marovane::Painting {

class TextureIdDefinition : public Asset {
public:
    std::uint32_t id = 0;

    static void Describe(TypeBuilder<TextureIdDefinition>& type);

    TextureId Id() const { return TextureId(id); }
};

/// The size and format of paint textures.
class RenderTextureConfig : public Asset {
public:
    TextureSettings textureSettings;
    bool switchOverride = false; ///< For the handheld variant; this one does not consult it.
    TextureSettings switchTextureSettings;
    bool mobileOverride = false;
    TextureSettings mobileTextureSettings;
    int thumbnailMipLevel = 2; ///< How often a thumbnail's sides are halved, down to 16 texels.

    static void Describe(TypeBuilder<RenderTextureConfig>& type);

    TextureSettings GetSettingsForPlatform(bool getThumbnail) const;
    TextureSettings MipSettings(TextureSettings settings) const;
};

/// One texture of a paint material.
struct ExposedMaterialTexture {
    std::string materialPropertyName; ///< Empty for a texture that the material does not show.
    Ref<TextureIdDefinition> id;
    bool isReadWrite = false;
    bool isIntermittent = false;       ///< It exists only during an edit. Not for a texture that is shown.
    Ref<TextureIdDefinition> copyFrom; ///< What an intermittent texture starts as.
    Color clearColor = Color::white;   ///< What a texture with nothing to start from holds.
    bool overrideTextureSettings = false;
    Ref<RenderTextureConfig> textureConfig;

    static void Describe(TypeBuilder<ExposedMaterialTexture>& type);

    TextureId Id() const { return id ? id->Id() : TextureId(); }
};

/// The authored description of one kind of canvas's material and textures.
class PaintMaterialConfig : public Asset, public IPaintMaterialFactory {
public:
    Ref<Material> sharedMaterial;
    Ref<RenderTextureConfig> baseTextureConfig;
    std::vector<ExposedMaterialTexture> exposedTextures;
    Ref<PaintMaterialConfig> texturesLike; ///< Stands for the two fields above, which are copied from it.

    static void Describe(TypeBuilder<PaintMaterialConfig>& type);

    void OnLoaded() override;

    Ref<Material> SharedMaterial() const override { return sharedMaterial; }
    PaintMaterialPtr CreatePaintMaterial() const override;
    PaintMaterialPtr CreateThumbnailMaterial() const override;
    PaintMaterialPtr CreateUnpaintableMaterial() const;
    std::optional<TextureSettings> GetSettings(TextureId textureId, bool isThumbnail) const override;

    TextureSettings SettingsOf(const ExposedMaterialTexture& texture, bool isThumbnail) const;
};

} // namespace Marovane::Painting
