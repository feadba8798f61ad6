/*
 * Copies the RGBA and FW paint outputs between materials, by way of a caller's command buffer or
 * one executed on the spot.
 */
#include "game/painting/materials/PaintMatUtil.h"

#include "engine/graphics/Graphics.h"

namespace Marovane::Painting::PaintMatUtil {

void Blit(CommandBuffer& commands, const IPaintMaterial& source, IPaintMaterial& destination) {
    for (const TextureId id :
         {TextureIdConsts::TextureIdPaintOutputRGBA, TextureIdConsts::TextureIdPaintOutputFW}) {
        const auto from = source.GetRead(id);
        // On a PaintMaterial, GetWrite also sets the modified flag, so the destination counts as
        // changed afterwards.
        const auto to = destination.GetWrite(id);
        if (from && to)
            commands.Blit(from, to);
    }
}

void Blit(const IPaintMaterial& source, IPaintMaterial& destination) {
    CommandBuffer commands("PaintMatUtil_Blit");
    Blit(commands, source, destination);
    Graphics::Execute(commands);
}

} // namespace Marovane::Painting::PaintMatUtil
