/*
 * Describes the fields of the material configs by name and creates materials from them. A config
 * may borrow its texture setup from another when loaded, while keeping its own shared material.
 * PaintMaterial asks SettingsOf for the size of each writable texture; that picks the texture's
 * own settings or the common ones, and then the platform and thumbnail variant.
 */
#include "game/painting/materials/PaintMaterialConfig.h"

#include "engine/base/Log.h"
#include "game/painting/materials/PaintMaterial.h"
#include "game/painting/materials/UnpaintablePaintMaterial.h"

namespace Marovane::Painting {

void TextureIdDefinition::Describe(TypeBuilder<TextureIdDefinition>& type) {
    type.Field("id", &TextureIdDefinition::id);
}

void RenderTextureConfig::Describe(TypeBuilder<RenderTextureConfig>& type) {
    type.Field("textureSettings", &RenderTextureConfig::textureSettings);
    type.Field("switchOverride", &RenderTextureConfig::switchOverride);
    type.Field("switchTextureSettings", &RenderTextureConfig::switchTextureSettings);
    type.Field("mobileOverride", &RenderTextureConfig::mobileOverride);
    type.Field("mobileTextureSettings", &RenderTextureConfig::mobileTextureSettings);
    type.Field("thumbnailMipLevel", &RenderTextureConfig::thumbnailMipLevel);
}

// The thumbnail is derived from the settings already chosen, so a mobile override shrinks or
// enlarges it as well.
TextureSettings RenderTextureConfig::GetSettingsForPlatform(bool getThumbnail) const {
    const TextureSettings& chosen = mobileOverride ? mobileTextureSettings : textureSettings;
    return getThumbnail ? MipSettings(chosen) : chosen;
}

TextureSettings RenderTextureConfig::MipSettings(TextureSettings settings) const {
    constexpr int ShortestSide = 16;

    // Shifting a 32-bit int by 32 or more is undefined, hence the modulo. Level 3 turns 2048 by
    // 1024 into 256 by 128; level 7 would give 16 by 8, which the lower bound makes 16 by 16, so
    // the proportions can change.
    const int halvings = Modulo(thumbnailMipLevel, 32);
    settings.width = std::max(settings.width >> halvings, ShortestSide);
    settings.height = std::max(settings.height >> halvings, ShortestSide);
    return settings;
}

void ExposedMaterialTexture::Describe(TypeBuilder<ExposedMaterialTexture>& type) {
    type.Field("materialPropertyName", &ExposedMaterialTexture::materialPropertyName);
    type.Field("id", &ExposedMaterialTexture::id);
    type.Field("isReadWrite", &ExposedMaterialTexture::isReadWrite);
    type.Field("isIntermittent", &ExposedMaterialTexture::isIntermittent);
    type.Field("copyFrom", &ExposedMaterialTexture::copyFrom);
    type.Field("clearColor", &ExposedMaterialTexture::clearColor);
    type.Field("overrideTextureSettings", &ExposedMaterialTexture::overrideTextureSettings);
    type.Field("textureConfig", &ExposedMaterialTexture::textureConfig);
}

void PaintMaterialConfig::Describe(TypeBuilder<PaintMaterialConfig>& type) {
    type.Field("sharedMaterial", &PaintMaterialConfig::sharedMaterial);
    type.Field("baseTextureConfig", &PaintMaterialConfig::baseTextureConfig);
    type.Field("exposedTextures", &PaintMaterialConfig::exposedTextures);
    type.Field("texturesLike", &PaintMaterialConfig::texturesLike);
}

void PaintMaterialConfig::OnLoaded() {
    if (!texturesLike)
        return;

    // This is a one-time copy that replaces whatever was set here. If the other config borrows
    // too, its own OnLoaded must have run first, or its unfilled fields are what gets copied.
    baseTextureConfig = texturesLike->baseTextureConfig;
    exposedTextures = texturesLike->exposedTextures;
}

PaintMaterialPtr PaintMaterialConfig::CreatePaintMaterial() const {
    Log::Info("CreatePaintMaterial");
    return std::make_shared<PaintMaterial>(*this, false);
}

PaintMaterialPtr PaintMaterialConfig::CreateThumbnailMaterial() const {
    return std::make_shared<PaintMaterial>(*this, true);
}

PaintMaterialPtr PaintMaterialConfig::CreateUnpaintableMaterial() const {
    // Takes just the shared material, so this works even for a config without texture settings.
    return std::make_shared<UnpaintablePaintMaterial>(sharedMaterial);
}

std::optional<TextureSettings> PaintMaterialConfig::GetSettings(TextureId textureId, bool isThumbnail) const {
    const auto texture = std::ranges::find(exposedTextures, textureId, &ExposedMaterialTexture::Id);
    // An unknown id gives no value, whereas a known texture without settings makes SettingsOf
    // throw.
    if (texture == exposedTextures.end())
        return std::nullopt;
    return SettingsOf(*texture, isThumbnail);
}

TextureSettings PaintMaterialConfig::SettingsOf(const ExposedMaterialTexture& texture,
                                                bool isThumbnail) const {
    // A texture that overrides the settings but has no config of its own does not fall back to the
    // common one; it throws below.
    const auto& config = texture.overrideTextureSettings ? texture.textureConfig : baseTextureConfig;
    if (!config)
        throw std::invalid_argument(fmt::format("{} has no settings for texture {}", Name(), texture.Id()));
    return config->GetSettingsForPlatform(isThumbnail);
}

} // namespace Marovane::Painting
