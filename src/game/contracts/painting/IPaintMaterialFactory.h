#pragma once

#include "engine/graphics/Texture.h"
#include "engine/scene/data/TypeBuilder.h"
#include "game/contracts/painting/IPaintMaterial.h"

#include <optional>

namespace Marovane {

enum class PaintTextureFormat {
    ARGB32,   ///< Eight bits a channel.
    ARGBHalf, ///< Sixteen-bit floats, in which faint paint builds up without shifting its hue.
};

struct TextureSettings {
    int width = 512;
    int height = 512;
    PaintTextureFormat textureFormat = PaintTextureFormat::ARGB32;
    bool isSRGB = false;
    int depthBufferBits = 32;
    int mipCount = 0;

    static void Describe(TypeBuilder<TextureSettings>& type) {
        type.Field("width", &TextureSettings::width).Range(1, 4096);
        type.Field("height", &TextureSettings::height).Range(1, 4096);
        type.Field("textureFormat", &TextureSettings::textureFormat);
        type.Field("isSRGB", &TextureSettings::isSRGB);
        type.Field("depthBufferBits", &TextureSettings::depthBufferBits);
        type.Field("mipCount", &TextureSettings::mipCount);
    }

    TextureDescription AsDescriptor() const {
        TextureFormat format = isSRGB ? TextureFormat::SrgbRgba8 : TextureFormat::Rgba8;
        if (textureFormat == PaintTextureFormat::ARGBHalf)
            format = TextureFormat::Rgba16F;
        return {width, height, format, depthBufferBits, mipCount};
    }
};

/// Makes the blank materials of one kind of canvas.
class IPaintMaterialFactory {
public:
    virtual ~IPaintMaterialFactory() = default;

    /// Shows the bare canvas.
    virtual Ref<Material> SharedMaterial() const = 0;

    virtual PaintMaterialPtr CreatePaintMaterial() const = 0;
    virtual PaintMaterialPtr CreateThumbnailMaterial() const = 0;

    /// Nothing when its materials have no such texture.
    virtual std::optional<TextureSettings> GetSettings(TextureId textureId, bool isThumbnail) const = 0;
};

} // namespace Marovane
