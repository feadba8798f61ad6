#pragma once

#include "engine/graphics/CommandBuffer.h"
#include "game/painting/drawing/PaintMaps.h"
#include "game/painting/drawing/TileRegion.h"

namespace Marovane::Painting {

/// A colour map and its fill-and-wetness map, as commands name them.
struct MapTargets {
    MapTargets() = default;
    MapTargets(TargetId rgba, TargetId fw) : rgba(std::move(rgba)), fw(std::move(fw)) {}
    MapTargets(const PaintMaps& maps) : rgba(maps.rgba), fw(maps.fw) {}

    bool operator==(const MapTargets&) const = default;

    TargetId rgba;
    TargetId fw;
};

/// Records passes that cover one region of a pair of maps rather than all of it. Each is a single draw,
/// because on a software rasteriser every draw and every change of target is dear.
class RegionBlitter {
public:
    RegionBlitter();

    /// Chooses the region for the operations that follow.
    void ConfineTo(const TileRegion& region);

    /// The pass gets `source` as `_MainTex` and `_MainTex_FW`.
    void Blit(CommandBuffer& commands, const MapTargets& source, const MapTargets& destination,
              const Ref<Material>& material, int pass) const;
    void Copy(CommandBuffer& commands, const MapTargets& source, const MapTargets& destination) const;

    /// Leaves the maps as the render targets.
    void Wipe(CommandBuffer& commands, const MapTargets& maps) const;

    /// Draws the pass over the region of the targets that are set.
    void Cover(CommandBuffer& commands, const Ref<Material>& material, int pass) const;

private:
    Ref<Material> blitNoSamplerMaterial;
    Ref<Mesh> area;

    /// Each is used again once no recorded command holds it.
    std::vector<std::shared_ptr<Mesh>> meshes;
};

} // namespace Marovane::Painting
