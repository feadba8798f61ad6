/*
 * Adds the painting types to the registry that the caller passes in, in groups for brushes,
 * canvases, materials and the cache. It runs straight through without conditions and keeps no
 * state, so a further painting type becomes known through a line of its own here.
 */
#include "game/painting/RegisterTypes.h"

#include "engine/scene/data/TypeRegistry.h"
#include "game/painting/brushes/AudioBrushConfig.h"
#include "game/painting/brushes/BrushTips.h"
#include "game/painting/cache/PaintMaterialCacheModule.h"
#include "game/painting/canvas/CanvasMesh.h"
#include "game/painting/canvas/MonoMiniMeshCanvas.h"
#include "game/painting/drawing/TestPaintShaders.h"
#include "game/painting/materials/PaintMaterialConfig.h"
#include "game/painting/replay/AsyncLoadedCanvasPainter.h"

namespace Marovane::Painting {

void RegisterTypes(TypeRegistry& registry) {
    registry.Add<AudioBrushConfig>();
    registry.Add<BrushConfig>();
    // The collection holds references to BrushConfig assets, so both types are registered.
    registry.Add<BrushConfigCollection>();
    registry.Add<BrushTips>();
    registry.Add<TestPaintShaders>();

    registry.Add<CanvasMesh>();
    registry.Add<MeshIdDefinition>();
    registry.Add<MiniMeshAsset>();
    registry.Add<MiniMeshDatabase>();
    registry.Add<MonoMiniMeshCanvas>();

    registry.Add<PaintMaterialConfig>();
    registry.Add<RenderTextureConfig>();
    registry.Add<TextureIdDefinition>();

    registry.Add<PaintMaterialCacheModule>();
    registry.Add<PaintingPrecache>();
    registry.Add<StandardPaintingLoaderConfig>();
}

} // namespace Marovane::Painting
