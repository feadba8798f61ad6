#pragma once

#include "engine/graphics/CommandBuffer.h"
#include "game/contracts/painting/IPaintMaterial.h"

namespace Marovane::Painting::PaintMatUtil {

/// Copies one material's picture into another's, whatever their sizes. A map that either lacks is skipped.
void Blit(CommandBuffer& commands, const IPaintMaterial& source, IPaintMaterial& destination);

/// The same, at once.
void Blit(const IPaintMaterial& source, IPaintMaterial& destination);

} // namespace Marovane::Painting::PaintMatUtil
