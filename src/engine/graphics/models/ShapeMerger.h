#pragma once

#include "engine/graphics/Mesh.h"
#include "engine/graphics/models/Shape.h"

namespace Engine {

struct MergedShapes {
    MeshData mesh;
    std::vector<Ref<Material>> materials; ///< One for each sub-mesh.
};

/// Expands groups, models and copies into one mesh. Shapes without a material get `material`, or failing
/// that the plain lit one. Throws std::invalid_argument, saying which shape is wrong and why.
MergedShapes MergeShapes(const std::vector<Shape>& shapes, const ColorNames& palette, Ref<Material> material);

} // namespace Engine
