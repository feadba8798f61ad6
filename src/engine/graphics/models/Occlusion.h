#pragma once

#include "engine/graphics/Mesh.h"

namespace Engine {

struct OcclusionSettings {
    float strength = 0;     ///< From 0, which bakes nothing, to 1.
    float reach = 1.2f;     ///< How far away a surface still darkens another, in units.
    bool hasGround = false; ///< Whether the plane y = 0 counts as a surface.

    static void Describe(TypeBuilder<OcclusionSettings>& type);
};

/// Darkens the vertex colours in corners and under overhangs. Baked once, it gives a model depth at no cost
/// for each pixel. A large face needs vertices in its middle to show it: see Shape::cell.
void BakeOcclusion(MeshData& mesh, const OcclusionSettings& settings);

} // namespace Engine
