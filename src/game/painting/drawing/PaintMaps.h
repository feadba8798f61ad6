/*
 * Looks up a canvas's output, base or stroke maps by texture id, as pairs that share ownership of
 * the textures and so keep them alive while they are held.
 */
#pragma once

#include "engine/graphics/Texture.h"
#include "game/contracts/painting/ICanvas.h"

namespace Marovane::Painting {

/// A colour map and the fill-and-wetness map that goes with it. Every pass treats the two alike.
struct PaintMaps {
    std::shared_ptr<RenderTexture> rgba;
    std::shared_ptr<RenderTexture> fw;

    static PaintMaps Output(const ICanvas& canvas) {
        // Colour comes first: both members have one type, so a swap would still compile.
        return {canvas.GetTextureReadWrite(TextureIdConsts::TextureIdPaintOutputRGBA),
                canvas.GetTextureReadWrite(TextureIdConsts::TextureIdPaintOutputFW)};
    }

    static PaintMaps Base(const ICanvas& canvas) {
        return {canvas.GetTextureReadWrite(TextureIdConsts::TextureIdPaintBaseMapRGBA),
                canvas.GetTextureReadWrite(TextureIdConsts::TextureIdPaintBaseMapFW)};
    }

    static PaintMaps Stroke(const ICanvas& canvas) {
        return {canvas.GetTextureReadWrite(TextureIdConsts::TextureIdPaintStrokeMapRGBA),
                canvas.GetTextureReadWrite(TextureIdConsts::TextureIdPaintStrokeMapFW)};
    }

    // Either pointer may be null, so a pass must ask this before it draws.
    bool IsComplete() const { return rgba && fw; }
};

} // namespace Marovane::Painting
