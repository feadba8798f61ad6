/*
 * Turns a sprite into a tinted quad, whose vertices are rebuilt only when the sprite's bounds or
 * the colour have changed.
 */
#include "engine/graphics/SpriteRenderer.h"

namespace Engine {

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
    type.Base<Renderer>();
    type.Field("sprite", &SpriteRenderer::sprite);
    type.Field("color", &SpriteRenderer::color);
}

void SpriteRenderer::OnCreate() {
    if (SharedMaterials().empty())
        SetSharedMaterial(Material::PlainTransparent());
}

Bounds SpriteRenderer::MeshBounds() const {
    return sprite ? sprite->LocalBounds() : Bounds();
}

const Mesh* SpriteRenderer::MeshFor(const Camera&) {
    static const PropertyId textureId = "_BaseMap";

    if (!sprite)
        return nullptr;

    // Set on each call, since a sprite swapped for another of the same size leaves the quad as it
    // is.
    Properties().SetTexture(textureId, sprite);
    if (quad.LocalBounds() != MeshBounds() || quadColor != color) {
        MeshData& data = quad.Edit();
        data = Mesh::Quad()->Data();
        // A picture of 256 by 128 pixels scales the corners by 2.56, 1.28 and 0.
        for (Vec3& position : data.positions)
            position *= MeshBounds().Size();
        data.colors.assign(data.positions.size(), color.Linear().Rgba());
        quadColor = color;
    }
    return &quad;
}

} // namespace Engine
