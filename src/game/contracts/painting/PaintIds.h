#pragma once

#include "game/core/Identifier.h"

#include <string_view>

namespace Marovane {

/// Names a brush in stored paintings, so a brush keeps its id for ever.
struct BrushId : Identifier<BrushId> {
    using Identifier::Identifier;
};

/// Names the shape of a canvas mesh.
struct MeshId : Identifier<MeshId> {
    using Identifier::Identifier;
};

/// Names one texture of a paint material.
struct TextureId : Identifier<TextureId> {
    using Identifier::Identifier;
};

/// Paint lies in two sets of textures: RGBA holds colour and cover, FW fill and wetness.
namespace TextureIdConsts {

inline constexpr TextureId TextureIdAlbedo{1};
inline constexpr TextureId TextureIdMetallicGloss{2};
inline constexpr TextureId TextureIdHeightMap{3};
inline constexpr TextureId TextureIdNormal{4};

/// The picture as it is shown and cached.
inline constexpr TextureId TextureIdPaintOutputRGBA{9};
inline constexpr TextureId TextureIdPaintOutputFW{10};

/// Every finished stroke.
inline constexpr TextureId TextureIdPaintBaseMapRGBA{11};
inline constexpr TextureId TextureIdPaintBaseMapFW{12};

/// The stroke in progress.
inline constexpr TextureId TextureIdPaintStrokeMapRGBA{13};
inline constexpr TextureId TextureIdPaintStrokeMapFW{14};

constexpr std::string_view NameOf(TextureId texture) {
    switch (texture.id) {
    case TextureIdAlbedo.id:
        return "Albedo";
    case TextureIdMetallicGloss.id:
        return "MetallicGloss";
    case TextureIdHeightMap.id:
        return "HeightMap";
    case TextureIdNormal.id:
        return "Normal";
    case TextureIdPaintOutputRGBA.id:
        return "PaintOutputRGBA";
    case TextureIdPaintOutputFW.id:
        return "PaintOutputFW";
    case TextureIdPaintBaseMapRGBA.id:
        return "PaintBaseMapRGBA";
    case TextureIdPaintBaseMapFW.id:
        return "PaintBaseMapFW";
    case TextureIdPaintStrokeMapRGBA.id:
        return "PaintStrokeMapRGBA";
    case TextureIdPaintStrokeMapFW.id:
        return "PaintStrokeMapFW";
    default:
        return "Unknown";
    }
}

} // namespace TextureIdConsts

} // namespace Marovane
