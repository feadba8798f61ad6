#pragma once

#include "engine/graphics/Mesh.h"
#include "game/painting/canvas/MeshIdDefinition.h"

namespace Marovane::Painting {

enum class CanvasOutline { Rectangle, Oval };

struct CanvasShape {
    CanvasOutline outline = CanvasOutline::Rectangle;
    float width = 1.0f;
    float height = 1.0f;
    float depth = 0.035f; ///< Of the stretcher behind the surface.

    /// Degrees of a cylinder that a rectangle is wrapped round, from side to side; its middle is nearest.
    float bend = 0.0f;

    static void Describe(TypeBuilder<CanvasShape>& type);
};

/// A stretched canvas, centred on the origin and facing -z. Sub-mesh 0 is the paintable surface, whose UVs
/// span 0 to 1 over its width and height; sub-mesh 1 is its sides and back.
///
/// Paintings are stored as rays at this mesh, so a shape must never change once it has been painted on.
class CanvasMesh : public Mesh {
public:
    CanvasMesh() = default;
    explicit CanvasMesh(const CanvasShape& shape);

    static void Describe(TypeBuilder<CanvasMesh>& type);

    /// The identity of the shape, where one is given; 0 otherwise.
    MeshId Id() const { return meshId ? meshId->Id() : MeshId(); }

    /// The id of `mesh` if it is a canvas mesh; 0 otherwise.
    static MeshId IdOf(const Mesh* mesh);

protected:
    void OnLoaded() override;

private:
    CanvasShape shape;
    Ref<MeshIdDefinition> meshId;
};

} // namespace Marovane::Painting
