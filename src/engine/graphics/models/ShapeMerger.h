#pragma once

#include "engine/graphics/Mesh.h"
#include "engine/graphics/models/Shape.h"

namespace Engine {

struct MergedShapes {
    MeshData mesh;
    std::vector<Ref<Material>> materials; ///< One for each sub-mesh.
};

/// How finely round shapes are cut into triangles.
enum class ShapeDetail {
    Full,
    /// About half the segments around each round shape and no subdivision into cells, except where a shape
    /// is wobbled: the same outline within a few centimetres, for what the sun's shadow map draws in place of
    /// the model.
    Coarse,
    /// Coarse's segments, made even, and the cells kept, since a large face lit by the vertex shows its light
    /// and occlusion at their corners; no bevels, which are a pixel or two wide there; each shape as its `far`
    /// says: for what is drawn in place of the model far from the camera.
    Far,
};

/// Expands groups, models and copies into one mesh. Shapes without a material get `material`, or failing
/// that the plain lit one. Throws std::invalid_argument, saying which shape is wrong and why.
MergedShapes MergeShapes(const std::vector<Shape>& shapes, const ColorNames& palette, Ref<Material> material,
                         ShapeDetail detail = ShapeDetail::Full);

} // namespace Engine
