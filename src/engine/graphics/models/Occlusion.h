#pragma once

#include "engine/graphics/Mesh.h"

namespace Engine {

struct OcclusionSettings {
    float strength = 0;     ///< How dark a wholly enclosed vertex gets, from 0 to 1. 0 bakes nothing.
    float reach = 1.2f;     ///< How far away a surface still darkens another, in units.
    bool hasGround = false; ///< Whether the plane y = 0 counts as a surface.

    static void Describe(TypeBuilder<OcclusionSettings>& type);
};

/// Darkens the vertex colours in corners and under overhangs. Baked once, it gives a model depth at no cost
/// for each pixel. A large face needs vertices in its middle to show it: see Shape::cell.
void BakeOcclusion(MeshData& mesh, const OcclusionSettings& settings);

} // namespace Engine
